// VariableManager: the table from variable name to value of one scope. An
// entry holding an empty pointer counts as absent everywhere; the table
// records no errors, its callers report refusals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter {
class Passable;
}

namespace OrvoInterpreter::Variables {

class VariableManager {
public:
    using VariablePointer = std::shared_ptr<Variable>;

    // With defaults true the table starts with the nine default constants.
    VariableManager(std::shared_ptr<Passable> passable, bool defaults);

    VariableManager(const VariableManager&) = delete;
    VariableManager& operator=(const VariableManager&) = delete;

    // The stored object itself, or an empty pointer when the name is absent.
    // The reference stays valid until the table changes (an entry is added,
    // replaced or removed): copy it before changing the table.
    const VariablePointer& get(const std::string& name) const
    {
        const Slot* const slot = find(name, hashOf(name));
        return slot ? slot->value : emptyResult;
    }
    // Exactly what get gives; callers use it as a truth value.
    const VariablePointer& exists(const std::string& name) const { return get(name); }
    const VariablePointer& exists(const VariablePointer& value) const
    {
        return value ? get(value->getName()) : emptyResult;
    }

    // Refused (false) for an empty value or a present name; otherwise the
    // value takes the variable name as its own and is stored.
    bool addVariable(const std::string& name, VariablePointer value);
    // The same under the value's own name, which stays unchanged.
    bool addVariable(VariablePointer value);
    // No test at all: replaces, stores even an empty value, keeps the value's name.
    void fastAddVariable(const std::string& name, VariablePointer value) { slotFor(name).value = std::move(value); }
    // An empty value is ignored.
    void fastAddVariable(VariablePointer value);
    // Replaces a present entry (the value may be empty); never creates one.
    bool setVariable(const std::string& name, VariablePointer value);
    bool removeVariable(const std::string& name);
    bool removeVariable(const VariablePointer& value);
    void addDefaultVariables(bool defaults);

private:
    // Every variable access of a script looks a name up here, so the table is
    // an open-addressing one that a short name finds in one probe, and a
    // call's few parameters and locals fit in the slots inside the object.
    struct Slot {
        // 0 marks a free slot; a name's hash is never 0.
        std::uint64_t hash = 0;
        std::string name;
        VariablePointer value;
    };
    static constexpr std::size_t inlineCapacity = 8;

    static std::uint64_t hashOf(const std::string& name)
    {
        // FNV-1a: names are short, and this needs no call.
        std::uint64_t hash = 14695981039346656037ULL;
        for (const char character : name) {
            hash = (hash ^ static_cast<unsigned char>(character)) * 1099511628211ULL;
        }
        return hash | 1;
    }
    // The home slot: the top bits of a multiplicative mix, which spreads the
    // hash's weak low bits over the whole table.
    std::size_t homeOf(std::uint64_t hash) const
    {
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ULL) >> shift);
    }
    const Slot* find(const std::string& name, std::uint64_t hash) const
    {
        const std::size_t mask = capacity - 1;
        for (std::size_t index = homeOf(hash);; index = (index + 1) & mask) {
            const Slot& slot = slots[index];
            if (slot.hash == 0) {
                return nullptr;
            }
            if (slot.hash == hash && slot.name == name) {
                return &slot;
            }
        }
    }
    Slot* find(const std::string& name, std::uint64_t hash)
    {
        return const_cast<Slot*>(static_cast<const VariableManager&>(*this).find(name, hash));
    }
    // The slot of name, made (empty) when absent.
    Slot& slotFor(const std::string& name);
    void grow();
    void erase(Slot& slot);

    std::shared_ptr<Passable> passable;
    VariablePointer emptyResult;
    Slot* slots;
    std::size_t capacity = inlineCapacity;
    // 64 minus the number of index bits.
    int shift = 61;
    std::size_t occupied = 0;
    std::unique_ptr<Slot[]> heapSlots;
    Slot inlineSlots[inlineCapacity];
};

// Less-than over two table entries by value: true only when a's value
// ifUnder b's value gives a true number; false when either value is empty.
bool compare(const std::pair<std::string, std::shared_ptr<Variable>>& a,
             const std::pair<std::string, std::shared_ptr<Variable>>& b);

} // namespace OrvoInterpreter::Variables
