// CallSlots: the variables of one call of a user-defined function, in the
// slots that its FrameLayout numbered. A slot holding no value is absent, as
// an entry without one is in a VariableManager: the name is then the global
// scope's. A plain number bound as an argument waits in its slot as a bare
// number until someone asks for it as an object, so that a parameter read
// only as a number costs no object to bind, read or release.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "variables/doublevariable.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Variables {

class CallSlots {
public:
    struct Slot {
        // The value's object, once there is one.
        VariablePointer value;
        // The value while waits is set: a plain number without its object yet.
        double number = 0.0;
        bool waits = false;
    };

    CallSlots() = default;
    explicit CallSlots(std::size_t count) : slots(std::make_unique<Slot[]>(count)), count(count) {}
    CallSlots(const CallSlots&) = delete;
    CallSlots& operator=(const CallSlots&) = delete;
    ~CallSlots() { release(); }

    std::size_t size() const { return count; }
    Slot& operator[](std::size_t index) const { return slots[index]; }
    // Whether a slot holds a value; a slot of a parameter whose call has
    // ended may still say so, until the next call binds it.

    static bool holds(const Slot& slot) { return slot.waits || slot.value; }
    // What binding a copy of a plain number of that value stores.
    static void bindNumber(Slot& slot, double number)
    {
        if (slot.value) {
            slot.value.reset();
        }
        slot.number = number;
        slot.waits = true;
    }
    // Replaces whatever the slot holds; an empty value leaves it absent.
    void store(Slot& slot, VariablePointer value)
    {
        objects = true;
        slot.waits = false;
        slot.value = std::move(value);
    }
    // The slot's object, or the empty pointer when it is absent; a waiting
    // number becomes its object now. Valid until the slot changes.
    const VariablePointer& value(Slot& slot, const Variable::PassablePointer& passable)
    {
        if (!slot.value && slot.waits) {
            reveal(slot, passable);
        }
        return slot.value;
    }
    // Whether the slot holds a plain number, which then goes to number.
    static bool peekNumber(const Slot& slot, double& number)
    {
        if (slot.waits) {
            number = slot.number;
            return true;
        }
        if (!slot.value || !DoubleVariable::isPlain(*slot.value)) {
            return false;
        }
        number = static_cast<const DoubleVariable&>(*slot.value).getDoubleValue();
        return true;
    }
    // For a return of the slot's variable, after which the call reads none of
    // its slots: the object value would give, taken out of the slot.
    VariablePointer take(Slot& slot, const Variable::PassablePointer& passable)
    {
        value(slot, passable);
        return std::move(slot.value);
    }

    // Empties the slots for the next call, in slot order. A waiting number
    // needs no release: every call binds each parameter afresh, in all
    // cases, and only parameters are bound as waiting numbers.
    void release() noexcept
    {
        if (objects) {
            releaseObjects();
        }
    }
    // For a parameter whose argument gave no value: absent, as in a new call.
    static void clear(Slot& slot)
    {
        slot.waits = false;
        slot.value.reset();
    }

private:
    void reveal(Slot& slot, const Variable::PassablePointer& passable);
    void releaseObjects() noexcept;

    std::unique_ptr<Slot[]> slots;
    std::size_t count = 0;
    // Set once a slot may hold an object, for release to look at.
    bool objects = false;
};

} // namespace OrvoInterpreter::Variables
