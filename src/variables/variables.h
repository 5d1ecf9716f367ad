// VariableManager: the table from variable name to value of one scope. An
// entry holding no value counts as absent everywhere; the table records no
// errors, its callers report refusals.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "variables/doublevariable.h"
#include "variables/variable.h"

namespace OrvoInterpreter {
class Passable;
}

namespace OrvoInterpreter::Variables {

class VariableManager {
    struct Entry;

public:
    using VariablePointer = std::shared_ptr<Variable>;

    // What one place in a script keeps between its look-ups of one name: the
    // slot the name was found in (or its absence) under one layout number. A
    // layout number stands for one arrangement of names in slots, not for one
    // table: tables built by the same steps from empty share it, so the answer
    // holds for every call scope of a function, which a recursion visits in
    // turn. A value replaced under the name is seen, since the answer is the
    // slot, not the value.
    class Lookup {
        friend class VariableManager;
        std::uint64_t layout = 0;
        std::size_t index = 0;
        std::uint64_t hash = 0;
    };

    // With defaults true the table starts with the nine default constants.
    VariableManager(std::shared_ptr<Passable> passable, bool defaults);
    ~VariableManager();

    VariableManager(const VariableManager&) = delete;
    VariableManager& operator=(const VariableManager&) = delete;

    // The stored object itself, or an empty pointer when the name is absent.
    // The reference stays valid until the table changes (an entry is added,
    // replaced or removed): copy it before changing the table.
    const VariablePointer& get(const std::string& name) const
    {
        const std::size_t index = find(name, hashOf(name));
        return index == absent ? emptyResult : valueAt(index);
    }
    // The same through the caller's lookup for this name (and only this name).
    const VariablePointer& get(const std::string& name, Lookup& lookup) const
    {
        if (lookup.layout != layout) {
            refresh(name, lookup);
        }
        return lookup.index == absent ? emptyResult : valueAt(lookup.index);
    }
    // For the fast paths of callers: whether the lookup's answer still holds
    // here, and that answer (the value, or an empty pointer), which get would give.
    bool knows(const Lookup& lookup) const { return lookup.layout == layout; }
    const VariablePointer& known(const Lookup& lookup) const
    {
        return lookup.index == absent ? emptyResult : valueAt(lookup.index);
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
    // The same through the caller's lookup for this name.
    bool addVariable(const std::string& name, Lookup& lookup, VariablePointer value);
    // The same under the value's own name, which stays unchanged.
    bool addVariable(VariablePointer value);
    // No test at all: replaces, stores even an empty value, keeps the value's name.
    void fastAddVariable(const std::string& name, VariablePointer value) { store(indexFor(name), std::move(value)); }
    // The same through the caller's lookup for this name.
    void fastAddVariable(const std::string& name, Lookup& lookup, VariablePointer value)
    {
        store(indexFor(name, lookup), std::move(value));
    }
    // An empty value is ignored.
    void fastAddVariable(VariablePointer value);
    // Replaces a present entry (the value may be empty); never creates one.
    bool setVariable(const std::string& name, VariablePointer value);
    // The same through the caller's lookup for this name.
    bool setVariable(const std::string& name, Lookup& lookup, VariablePointer value)
    {
        if (lookup.layout != layout) {
            refresh(name, lookup);
        }
        return replaceAt(lookup.index, std::move(value));
    }
    bool removeVariable(const std::string& name);
    bool removeVariable(const VariablePointer& value);
    void addDefaultVariables(bool defaults);
    // Releases every value, leaving the table as a new one without defaults:
    // an entry without a value is absent to every operation. The names stay,
    // so a table filled again by the same steps has the same layout, and the
    // look-ups kept for it stay valid.
    void releaseValues() noexcept;

private:
    // Every variable access of a script looks a name up here, so the table is
    // an open-addressing one: the hashes lie in an array of their own that a
    // probe scans, and an entry exists only in a slot whose hash is not 0. A
    // call's few parameters and locals fit in the slots inside the object,
    // which a new call's scope only has to mark free.
    struct Entry {
        std::string name;
        VariablePointer value;
    };
    static constexpr std::size_t inlineCapacity = 8;
    static_assert(std::has_single_bit(inlineCapacity), "the probe wraps with a mask");
    static constexpr std::size_t absent = ~std::size_t{0};

    // The layout of every new table without defaults. Numbers that newLayout
    // hands out start at 2^32, and a new Lookup holds 0, which no table has.
    static constexpr std::uint64_t emptyLayout = 1;
    // The change that leads from one arrangement of names to another.
    enum class Step : unsigned char { Insert, Erase, Grow };
    // A number no other arrangement has had.
    static std::uint64_t newLayout();
    // The number of the arrangement that the step on name makes of the one
    // numbered from: the same for the same steps, within a thread.
    static std::uint64_t nextLayout(std::uint64_t from, Step step, const std::string& name) noexcept;

    static std::uint64_t hashOf(const std::string& name)
    {
        // FNV-1a: names are short, and this needs no call.
        std::uint64_t hash = 14695981039346656037ULL;
        for (const char character : name) {
            hash = (hash ^ static_cast<unsigned char>(character)) * 1099511628211ULL;
        }
        // 0 marks a free slot.
        return hash | 1;
    }
    static bool sameName(const std::string& first, const std::string& second)
    {
        // Names are short: a loop beats a call of memcmp.
        const std::size_t size = first.size();
        if (size != second.size()) {
            return false;
        }
        const char* const left = first.data();
        const char* const right = second.data();
        for (std::size_t position = 0; position < size; ++position) {
            if (left[position] != right[position]) {
                return false;
            }
        }
        return true;
    }
    // The home slot: the top bits of a multiplicative mix, which spreads the
    // hash's weak low bits over the whole table.
    std::size_t homeOf(std::uint64_t hash) const
    {
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ULL) >> shift);
    }
    std::size_t find(const std::string& name, std::uint64_t hash) const
    {
        const std::size_t mask = capacity - 1;
        for (std::size_t index = homeOf(hash);; index = (index + 1) & mask) {
            const std::uint64_t slotHash = hashes[index];
            if (slotHash == hash && sameName(entries[index].name, name)) {
                return index;
            }
            if (slotHash == 0) {
                return absent;
            }
        }
    }
    void refresh(const std::string& name, Lookup& lookup) const
    {
        if (lookup.hash == 0) {
            lookup.hash = hashOf(name);
        }
        lookup.index = find(name, lookup.hash);
        lookup.layout = layout;
    }
    // The entry of name, made (holding no value) when absent.
    Entry& entryFor(const std::string& name);
    Entry& entryFor(const std::string& name, Lookup& lookup)
    {
        if (lookup.layout == layout && lookup.index != absent) {
            return entries[lookup.index];
        }
        Entry& entry = entryFor(name);
        lookup.layout = layout;
        lookup.index = static_cast<std::size_t>(&entry - entries);
        return entry;
    }
    static std::uint64_t bit(std::size_t index) { return std::uint64_t{1} << index; }
    const VariablePointer& valueAt(std::size_t index) const { return entries[index].value; }
    bool holdsValue(std::size_t index) const { return entries[index].value != nullptr; }
    // Stores value in the entry, in place of whatever it held.
    void store(std::size_t index, VariablePointer value) { entries[index].value = std::move(value); }
    // What setVariable does to the entry at index (absent for a missing name).
    bool replaceAt(std::size_t index, VariablePointer value)
    {
        if (index == absent || !holdsValue(index)) {
            return false;
        }
        store(index, std::move(value));
        return true;
    }
    // What addVariable does once the entry for name is at index.
    bool addAt(std::size_t index, const std::string& name, VariablePointer value);
    std::size_t indexFor(const std::string& name) { return static_cast<std::size_t>(&entryFor(name) - entries); }
    std::size_t indexFor(const std::string& name, Lookup& lookup)
    {
        return static_cast<std::size_t>(&entryFor(name, lookup) - entries);
    }
    void grow();
    void erase(std::size_t index);
    void destroyEntries() noexcept;

    std::shared_ptr<Passable> passable;
    VariablePointer emptyResult;
    std::uint64_t* hashes;
    Entry* entries;
    std::size_t capacity = inlineCapacity;
    // 64 minus the number of index bits.
    int shift = 64 - std::bit_width(inlineCapacity - 1);
    std::size_t occupied = 0;
    // Bit i set while slot i holds an entry, kept for tables of at most
    // maskedCapacity slots (every call's table): releaseValues visits just those.
    std::uint64_t occupiedSlots = 0;
    static constexpr std::size_t maskedCapacity = 64;
    // Changes whenever an entry is added or removed or the slots move.
    std::uint64_t layout = emptyLayout;
    std::unique_ptr<std::uint64_t[]> heapHashes;
    std::unique_ptr<Entry, void (*)(Entry*)> heapEntries{nullptr, &releaseStorage};
    std::uint64_t inlineHashes[inlineCapacity] = {};
    alignas(Entry) unsigned char inlineEntries[inlineCapacity * sizeof(Entry)];

    static Entry* newStorage(std::size_t count);
    static void releaseStorage(Entry* storage) noexcept;
};

// Less-than over two table entries by value: true only when a's value
// ifUnder b's value gives a true number; false when either value is empty.
bool compare(const std::pair<std::string, std::shared_ptr<Variable>>& a,
             const std::pair<std::string, std::shared_ptr<Variable>>& b);

} // namespace OrvoInterpreter::Variables
