// VariablePlace: where a variable node finds its name, decided when the script is
// parsed: a slot of the calls of the function whose body holds the node, or the global
// table. A slot that holds no value leaves the name to the global table, as a call's
// scope that lacks a name does. Every node that reads, assigns, declares or steps a
// variable does it through these few operations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "variables/callslots.h"
#include "variables/constantvariable.h"
#include "variables/doublevariable.h"
#include "variables/hashtablevariable.h"
#include "variables/result.h"
#include "variables/scope.h"
#include "variables/stringvariable.h"
#include "variables/variablenames.h"
#include "variables/variables.h"

namespace OrvoInterpreter::Variables {

class FrameLayout;

class VariablePlace {
public:
    using VariablePointer = std::shared_ptr<Variable>;
    using ScopePointer = std::shared_ptr<Scope>;
    using PassablePointer = std::shared_ptr<Passable>;

    explicit VariablePlace(const std::string& name) : variableName(&VariableNames::intern(name)) {}

    const std::string& name() const { return *variableName; }
    // For the parser, inside a function definition: the name's slot in the function's calls.
    void placeInFrame(FrameLayout& frame);
    bool inFrame() const { return slot != noSlot; }
    // The slot's index, for a place in a frame.
    std::size_t slotIndex() const { return slot; }

    // What a read gives a caller that uses it as use says, the call's slot first;
    // the empty result where neither scope holds the name. A plain number comes
    // bare where use allows it (see Use); a bare number of a call's slot becomes
    // its object only for a caller that keeps the very object.
    Result read(const ScopePointer& globalScope, const ScopePointer& localScope, const PassablePointer& passable,
                Use use) const
    {
        if (slot != noSlot) {
            CallSlots::Slot& own = localScope->slot(slot);
            if (own.waits && use != Use::Object) {
                return Result::ofNumber(own.number);
            }
            if (CallSlots::holds(own)) {
                return resultOf(localScope->getSlots().value(own, passable), use);
            }
        }
        return resultOf(globalValue(globalScope), use);
    }

    // The stored object itself, the call's slot first; null where neither holds the
    // name. A number bound as a bare number becomes its object now. The reference
    // stays valid until the place changes.
    const VariablePointer& object(const ScopePointer& globalScope, const ScopePointer& localScope,
                                  const PassablePointer& passable) const
    {
        if (slot != noSlot) {
            CallSlots::Slot& own = localScope->slot(slot);
            if (CallSlots::holds(own)) {
                return localScope->getSlots().value(own, passable);
            }
        }
        return globalValue(globalScope);
    }

    // Whether the stored value is a plain number, given in number without making its
    // object; false where it is anything else or the name is not held.
    bool peekNumber(const ScopePointer& globalScope, const ScopePointer& localScope, double& number) const
    {
        if (slot != noSlot) {
            const CallSlots::Slot& own = localScope->slot(slot);
            if (CallSlots::holds(own)) {
                return CallSlots::peekNumber(own, number);
            }
        }
        const VariablePointer& found = globalValue(globalScope);
        if (!found || !DoubleVariable::isPlain(*found)) {
            return false;
        }
        number = static_cast<const DoubleVariable&>(*found).getDoubleValue();
        return true;
    }

    // The table stored here itself, not a constant or a reference around one;
    // null for anything else. Nothing is made or changed.
    HashTableVariable* peekTable(const ScopePointer& globalScope, const ScopePointer& localScope) const
    {
        const VariablePointer* stored = storedObject(globalScope, localScope);
        return stored && *stored && HashTableVariable::isPlain(**stored)
                   ? static_cast<HashTableVariable*>(stored->get())
                   : nullptr;
    }

    // ++ and --: a plain number stored here is raised by step in place, as its own
    // increment would raise it, and out gets the new value; false, changing nothing,
    // for anything else.
    bool step(const ScopePointer& globalScope, const ScopePointer& localScope, double by, double& out) const
    {
        double* const number = plainNumber(globalScope, localScope);
        if (!number) {
            return false;
        }
        *number += by;
        out = *number;
        return true;
    }

    // Where an assignment finds the variable: its object (null where neither scope
    // holds the name) and the slot it lies in (null for the global table).
    struct Found {
        Variable* value = nullptr;
        CallSlots::Slot* slot = nullptr;
    };
    Found find(const ScopePointer& globalScope, const ScopePointer& localScope, const PassablePointer& passable) const;
    // An assignment of a plain number to a variable that holds one: the stored
    // number changes in place, so every holder of its object sees the new value;
    // false, changing nothing, where the variable holds anything else.
    bool storeNumber(const ScopePointer& globalScope, const ScopePointer& localScope, double number) const
    {
        double* const stored = plainNumber(globalScope, localScope);
        if (!stored) {
            return false;
        }
        *stored = number;
        return true;
    }
    // Puts value where found lies, in place of what it held; an empty value leaves
    // the name absent there.
    void replace(const Found& found, const ScopePointer& globalScope, const ScopePointer& localScope,
                 VariablePointer value) const;

    // Declarations work in the local scope only: the call's slot, or the global table
    // at the top level. Whether the name holds a value there.
    bool heldLocally(const ScopePointer& globalScope, const ScopePointer& localScope) const;
    // Puts value there in place of what the name holds (an empty value leaves it absent).
    void replaceLocally(const ScopePointer& globalScope, const ScopePointer& localScope, VariablePointer value) const;
    // replaceLocally's inline test for a plain number: where the name holds a plain
    // number object that nothing else holds, with no name or token of its own, that
    // object takes the new number, as it is all that the new object would differ in;
    // false, changing nothing, for anything else.
    bool renewNumber(const ScopePointer& globalScope, const ScopePointer& localScope, double number) const
    {
        const VariablePointer& stored = slot != noSlot ? localScope->slot(slot).value : globalValue(globalScope);
        if (!stored || stored.use_count() != 1 || !DoubleVariable::isPlain(*stored) || stored->getToken() ||
            !stored->getName().empty()) {
            return false;
        }
        static_cast<DoubleVariable&>(*stored).valueReference() = number;
        return true;
    }
    // An assignment's inline test for a text: the plain text stored here where
    // nothing else holds it and it has no name or token of its own, so that a new
    // unnamed text assigned here could as well be made in that object; null for
    // anything else. Nothing is made or changed.
    StringVariable* soleText(const ScopePointer& globalScope, const ScopePointer& localScope) const
    {
        const VariablePointer* stored = storedObject(globalScope, localScope);
        if (!stored || !*stored || stored->use_count() != 1 || !StringVariable::isPlain(**stored) ||
            (*stored)->getToken() || !(*stored)->getName().empty()) {
            return nullptr;
        }
        return static_cast<StringVariable*>(stored->get());
    }
    // Whether two places are one variable: the same name in the same frame's slot, or both global.
    bool sameAs(const VariablePlace& other) const { return variableName == other.variableName && slot == other.slot; }
    // For a name that a call never holds (no parameter, no let): the plain number
    // its global holds, as the object's own to change in place, as an assignment
    // changes it; null for anything else.
    double* globalNumber(const ScopePointer& globalScope) const
    {
        const VariablePointer& stored = globalValue(globalScope);
        return stored && DoubleVariable::isPlain(*stored) ? &static_cast<DoubleVariable&>(*stored).valueReference()
                                                          : nullptr;
    }
    // The number the same name's global holds where it is a constant of a plain
    // number, for code that only reads it; false for anything else.
    bool globalConstantNumber(const ScopePointer& globalScope, double& number) const
    {
        const VariablePointer& stored = globalValue(globalScope);
        return stored && ConstantVariable::plainNumber(*stored, number);
    }
    // The same name's global text itself, not a constant or a reference around one; null for anything else.
    const StringVariable* globalTextValue(const ScopePointer& globalScope) const
    {
        const VariablePointer& stored = globalValue(globalScope);
        return stored && StringVariable::isPlain(*stored) ? static_cast<const StringVariable*>(stored.get()) : nullptr;
    }
    // The same name's global table itself, not a constant or a reference around one; null for anything else.
    HashTableVariable* globalTableValue(const ScopePointer& globalScope) const
    {
        const VariablePointer& stored = globalValue(globalScope);
        return stored && HashTableVariable::isPlain(*stored) ? static_cast<HashTableVariable*>(stored.get()) : nullptr;
    }
    // Declares the name with value, which takes the name as its own; false, changing
    // nothing, for an empty value or a name that holds one.
    bool declareLocally(const ScopePointer& globalScope, const ScopePointer& localScope, VariablePointer value) const;

private:
    // Where the stored object lies, the call's slot first; null for a bare
    // number of a call's slot, which has none. Nothing is made or changed.
    const VariablePointer* storedObject(const ScopePointer& globalScope, const ScopePointer& localScope) const
    {
        if (slot != noSlot) {
            const CallSlots::Slot& own = localScope->slot(slot);
            if (own.waits) {
                return nullptr;
            }
            if (own.value) {
                return &own.value;
            }
        }
        return &globalValue(globalScope);
    }
    static Result resultOf(const VariablePointer& stored, Use use)
    {
        if (takesValue(use) && stored && DoubleVariable::isPlain(*stored)) {
            return Result::ofNumber(static_cast<const DoubleVariable&>(*stored).getDoubleValue());
        }
        return Result(stored);
    }
    // The plain number stored here, as an object or as a bare number of a call's
    // slot; null for anything else.
    double* plainNumber(const ScopePointer& globalScope, const ScopePointer& localScope) const
    {
        const VariablePointer* stored = nullptr;
        if (slot != noSlot) {
            CallSlots::Slot& own = localScope->slot(slot);
            // A bare number has no object that anyone could see change.
            if (own.waits) {
                return &own.number;
            }
            if (own.value) {
                stored = &own.value;
            }
        }
        if (!stored) {
            stored = &globalValue(globalScope);
        }
        if (!*stored || !DoubleVariable::isPlain(**stored)) {
            return nullptr;
        }
        return &static_cast<DoubleVariable&>(**stored).valueReference();
    }
    static VariableManager& globalTable(const ScopePointer& globalScope) { return *globalScope->getVariableManager(); }
    // The global table's entry of the name, looked up once per table: an entry
    // stays where it is for its table's life.
    VariableManager::Entry& globalEntry(const ScopePointer& globalScope) const
    {
        if (globalScope->tableSerial() != entrySerial) [[unlikely]] {
            findGlobalEntry(globalScope);
        }
        return *entry;
    }
    VariablePointer& globalValue(const ScopePointer& globalScope) const { return globalEntry(globalScope).value; }
    [[gnu::noinline]] void findGlobalEntry(const ScopePointer& globalScope) const;

    // Shared by every place of the name (see VariableNames).
    const std::string* variableName;
    mutable VariableManager::Entry* entry = nullptr;
    mutable std::uint64_t entrySerial = 0;
    static constexpr std::uint32_t noSlot = ~std::uint32_t{0};
    std::uint32_t slot = noSlot;
};

} // namespace OrvoInterpreter::Variables
