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
#include "variables/sparenumbers.h"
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
    // The same without making a waiting number an object: empty where one
    // waits, which waits tells.
    const VariablePointer& knownValue(const Lookup& lookup) const
    {
        return lookup.index == absent ? emptyResult : entries[lookup.index].value;
    }
    bool waits(const Lookup& lookup) const { return numberSlots != 0 && holdsNumber(lookup.index); }
    // Where the lookup's answer holds, what a read of the number there would
    // find, without making the object of a number bound by fastAddNumber:
    // Number with number set for a plain number, Other for any other value,
    // Nothing where the name holds no value.
    enum class Peeked { Number, Other, Nothing };
    Peeked peekKnown(const Lookup& lookup, double& number) const
    {
        // Waiting numbers first, in the tables that hold any (call scopes,
        // whose parameters are read so); a plain value next.
        if (numberSlots != 0 && holdsNumber(lookup.index)) {
            number = static_cast<const DoubleVariable&>(*entries[lookup.index].spare).getDoubleValue();
            return Peeked::Number;
        }
        if (lookup.index == absent) {
            return Peeked::Nothing;
        }
        const VariablePointer& value = entries[lookup.index].value;
        if (!value) {
            return Peeked::Nothing;
        }
        if (!DoubleVariable::isPlain(*value)) {
            return Peeked::Other;
        }
        number = static_cast<const DoubleVariable&>(*value).getDoubleValue();
        return Peeked::Number;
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
    // What fastAddVariable(name, lookup, DoubleVariable::create(passable, number))
    // does, as every operation sees it. The number goes into the object that
    // releaseValues kept in the entry (or one from spares), and that object
    // becomes the value only once someone asks for it: binding and releasing
    // a parameter that is only read as a number then costs next to nothing.
    // Inline for that case: every call binds its number arguments so.
    void fastAddNumber(const std::string& name, Lookup& lookup, double number, SpareNumbers* spares = nullptr)
    {
        if (lookup.layout == layout && lookup.index < maskedCapacity) {
            Entry& entry = entries[lookup.index];
            if (!entry.spare && spares && !spares->empty()) {
                entry.spare = spares->take();
            }
            if (entry.spare && !entry.value) {
                static_cast<DoubleVariable&>(*entry.spare).setValue(number);
                numberSlots |= bit(lookup.index);
                return;
            }
        }
        addNumber(name, lookup, number, spares);
    }
    // What fastAddVariable(name, lookup, Variable::storedCopy(number, token))
    // does for a plain number: its copy is a new number of the same value.
    // The number itself, when nothing else holds it, goes to spares.
    void fastAddNumber(const std::string& name, Lookup& lookup, VariablePointer number, SpareNumbers* spares)
    {
        const double value = static_cast<const DoubleVariable&>(*number).getDoubleValue();
        keepSpare(number, spares);
        fastAddNumber(name, lookup, value, spares);
    }
    // Moves a plain number without a token that nothing else holds into
    // spares while they have room; leaves anything else as it is.
    [[gnu::always_inline]] static void keepSpare(VariablePointer& number, SpareNumbers* spares) noexcept
    {
        if (spares && !spares->full() && canKeep(number)) {
            keepAsNew(*number);
            spares->put(std::move(number));
        }
    }
    // For a return of the variable, after which nothing reads the table until
    // releaseValues: the number fastAddNumber bound under the lookup's name,
    // as the object get would give, taken out of the table; an empty pointer,
    // changing nothing, when the entry holds anything else.
    VariablePointer takeNumber(const Lookup& lookup)
    {
        if (lookup.layout != layout || !holdsNumber(lookup.index)) {
            return nullptr;
        }
        numberSlots &= ~bit(lookup.index);
        return std::move(entries[lookup.index].spare);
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
    // so a function's next call binds the same parameters into the same
    // entries, and the look-ups its nodes keep stay valid. A plain number that
    // nothing else holds stays in its entry for fastAddNumber, out of sight;
    // one more in the same entry goes to spares while they have room.
    // Inline for a call's table, whose entries mostly hold no value or a
    // waiting number by the end of the call: nothing is left to release.
    void releaseValues(SpareNumbers* spares = nullptr) noexcept
    {
        // A number that waits in its entry's spare is released by forgetting the mark.
        const std::uint64_t waiting = numberSlots;
        numberSlots = 0;
        if (capacity > maskedCapacity) {
            releaseEveryValue(waiting, spares);
            return;
        }
        for (std::uint64_t slots = occupiedSlots & ~waiting; slots != 0; slots &= slots - 1) {
            Entry& entry = entries[std::countr_zero(slots)];
            if (entry.value) {
                releaseValue(entry, spares);
            }
        }
    }

private:
    // Every variable access of a script looks a name up here, so the table is
    // an open-addressing one: the hashes lie in an array of their own that a
    // probe scans, and an entry exists only in a slot whose hash is not 0. A
    // call's few parameters and locals fit in the slots inside the object,
    // which a new call's scope only has to mark free.
    struct Entry {
        std::string name;
        VariablePointer value;
        // A number the entry held in an earlier call, for the next one; or
        // the number bound now, while numberSlots marks the entry. Never named.
        VariablePointer spare;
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
    // Whether the entry holds a number in its spare that is its value.
    bool holdsNumber(std::size_t index) const { return index < maskedCapacity && (numberSlots & bit(index)) != 0; }
    // The entry's value: a number that waits in the spare becomes it now. An
    // entry that holds a value holds no waiting number, so a read of an
    // object asks no more than whether there is one.
    const VariablePointer& valueAt(std::size_t index) const
    {
        const VariablePointer& value = entries[index].value;
        if (!value && holdsNumber(index)) {
            reveal(index);
        }
        return value;
    }
    void reveal(std::size_t index) const noexcept
    {
        entries[index].value.swap(entries[index].spare);
        numberSlots &= ~bit(index);
    }
    bool holdsValue(std::size_t index) const { return entries[index].value || holdsNumber(index); }
    // Stores value in the entry, in place of whatever it held.
    void store(std::size_t index, VariablePointer value)
    {
        if (numberSlots != 0 && index < maskedCapacity) {
            numberSlots &= ~bit(index);
        }
        entries[index].value = std::move(value);
    }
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
    // An entry that moved from one slot to another takes its number's mark along.
    void markMoved(bool heldNumber, std::size_t index, std::uint64_t& slots) noexcept;
    void addNumber(const std::string& name, Lookup& lookup, double number, SpareNumbers* spares);
    // What releaseValues does to an entry that holds a value.
    static void releaseValue(Entry& entry, SpareNumbers* spares) noexcept;
    // What releaseValues does in a table too large for occupiedSlots.
    void releaseEveryValue(std::uint64_t waiting, SpareNumbers* spares) noexcept;
    // Whether value may be kept for reuse where it would be released: a plain
    // number with no other holder and no token, whose reuse nobody can see.
    static bool canKeep(const VariablePointer& value)
    {
        return value.use_count() == 1 && DoubleVariable::isPlain(*value) && !value->getToken();
    }
    // A number kept loses its name at once, as a new number has none, so that
    // binding it again only has to set its value.
    static void keepAsNew(Variable& number)
    {
        if (!number.getName().empty()) {
            forgetName(number);
        }
    }
    static void forgetName(Variable& number) noexcept;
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
    // Bit i set while entry i holds a number bound by fastAddNumber in its
    // spare, not yet its value (see holdsNumber); only slots below
    // maskedCapacity, in tables of any size. Asking for the value changes the
    // representation, not the content, so const look-ups may clear a bit.
    mutable std::uint64_t numberSlots = 0;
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
