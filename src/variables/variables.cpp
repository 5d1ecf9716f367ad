// VariableManager: the name table of one scope and the default constants of
// the global scope.
#include "variables/variables.h"

#include <atomic>
#include <functional>
#include <new>
#include <unordered_map>
#include <utility>

#include "passable.h"
#include "variables/constantvariable.h"
#include "variables/doublevariable.h"

namespace OrvoInterpreter::Variables {

namespace {

struct DefaultConstant {
    const char* name;
    double value;
};

// Exactly these decimal literals: PI and Φ are deliberately not the doubles
// nearest to pi and the golden ratio. The names are UTF-8.
constexpr DefaultConstant defaultConstants[] = {
    {"PI", 3.14159265358979},
    {"e", 2.718281828459045},
    {"\xCE\xB3", 0.577215664901532},       // γ
    {"\xCE\xA6", 1.618033988749894},       // Φ
    {"\xCF\x86", 0.618033988749894},       // φ
    {"\xCE\xB4s", 2.41421356237309},       // δs
    {"\xCF\x81", 1.324717957244746},       // ρ
    {"true", 1.0},
    {"false", 0.0},
};

// One step from one numbered arrangement, as nextLayout remembers it.
struct Transition {
    std::uint64_t from;
    std::string name;
    unsigned char step;
    bool operator==(const Transition&) const = default;
};

struct TransitionHash {
    std::size_t operator()(const Transition& transition) const noexcept
    {
        return std::hash<std::string>{}(transition.name) ^ (transition.from * 0x9E3779B97F4A7C15ULL) ^
               transition.step;
    }
};

// Beyond this many remembered steps a thread's new arrangements get numbers
// of their own: still correct, only no longer shared between tables.
constexpr std::size_t maximumTransitions = std::size_t{1} << 16;

} // namespace

VariableManager::VariableManager(std::shared_ptr<Passable> passable, bool defaults)
    : passable(std::move(passable)), hashes(inlineHashes), entries(reinterpret_cast<Entry*>(inlineEntries))
{
    addDefaultVariables(defaults);
}

VariableManager::~VariableManager()
{
    destroyEntries();
}

void VariableManager::destroyEntries() noexcept
{
    // Stops at the last entry: a call's table holds its few parameters.
    for (std::size_t index = 0; index < capacity && occupied > 0; ++index) {
        if (hashes[index] != 0) {
            entries[index].~Entry();
            hashes[index] = 0;
            --occupied;
        }
    }
    occupiedSlots = 0;
}

VariableManager::Entry* VariableManager::newStorage(std::size_t count)
{
    return static_cast<Entry*>(::operator new(count * sizeof(Entry)));
}

void VariableManager::releaseStorage(Entry* storage) noexcept
{
    ::operator delete(storage);
}

std::uint64_t VariableManager::newLayout()
{
    // Each thread numbers from a range of its own, taken from the shared
    // counter only once per 2^32 numbers, so that tables on different threads
    // never share a number and the usual case costs no atomic operation.
    constexpr std::uint64_t rangeSize = std::uint64_t{1} << 32;
    static std::atomic<std::uint64_t> nextRange{1};
    thread_local std::uint64_t next = 0;
    thread_local std::uint64_t end = 0;
    if (next == end) {
        next = nextRange.fetch_add(1, std::memory_order_relaxed) * rangeSize;
        end = next + rangeSize;
    }
    return next++;
}

std::uint64_t VariableManager::nextLayout(std::uint64_t from, Step step, const std::string& name) noexcept
{
    thread_local std::unordered_map<Transition, std::uint64_t, TransitionHash> known;
    try {
        Transition transition{from, name, static_cast<unsigned char>(step)};
        if (const auto found = known.find(transition); found != known.end()) {
            return found->second;
        }
        const std::uint64_t fresh = newLayout();
        if (known.size() < maximumTransitions) {
            known.emplace(std::move(transition), fresh);
        }
        return fresh;
    } catch (...) {
        // Not remembered: the arrangement is merely not shared.
        return newLayout();
    }
}

VariableManager::Entry& VariableManager::entryFor(const std::string& name)
{
    const std::uint64_t hash = hashOf(name);
    if (const std::size_t found = find(name, hash); found != absent) {
        return entries[found];
    }
    // At most three quarters full, so that a probe for an absent name ends soon.
    if ((occupied + 1) * 4 > capacity * 3) {
        grow();
    }
    const std::size_t mask = capacity - 1;
    std::size_t index = homeOf(hash);
    while (hashes[index] != 0) {
        index = (index + 1) & mask;
    }
    Entry* const entry = new (&entries[index]) Entry{name, nullptr};
    hashes[index] = hash;
    ++occupied;
    if (capacity <= maskedCapacity) {
        occupiedSlots |= bit(index);
    }
    layout = nextLayout(layout, Step::Insert, name);
    return *entry;
}

void VariableManager::grow()
{
    const std::size_t newCapacity = capacity * 2;
    auto newHashes = std::make_unique<std::uint64_t[]>(newCapacity);
    std::unique_ptr<Entry, void (*)(Entry*)> newEntries(newStorage(newCapacity), &releaseStorage);
    const int newShift = shift - 1;
    const std::size_t mask = newCapacity - 1;
    std::uint64_t newOccupiedSlots = 0;
    for (std::size_t position = 0; position < capacity; ++position) {
        if (hashes[position] == 0) {
            continue;
        }
        std::size_t index = static_cast<std::size_t>((hashes[position] * 0x9E3779B97F4A7C15ULL) >> newShift);
        while (newHashes[index] != 0) {
            index = (index + 1) & mask;
        }
        new (&newEntries.get()[index]) Entry{std::move(entries[position])};
        newHashes[index] = hashes[position];
        if (newCapacity <= maskedCapacity) {
            newOccupiedSlots |= bit(index);
        }
    }
    const std::size_t moved = occupied;
    destroyEntries();
    occupied = moved;
    occupiedSlots = newOccupiedSlots;
    heapHashes = std::move(newHashes);
    heapEntries = std::move(newEntries);
    hashes = heapHashes.get();
    entries = heapEntries.get();
    capacity = newCapacity;
    shift = newShift;
    layout = nextLayout(layout, Step::Grow, {});
}

void VariableManager::erase(std::size_t index)
{
    // Backward-shift deletion: later slots of the same probe run move up, so
    // no marker of a removed entry is left for lookups to step over.
    layout = nextLayout(layout, Step::Erase, entries[index].name);
    const std::size_t mask = capacity - 1;
    std::size_t hole = index;
    for (std::size_t next = (hole + 1) & mask; hashes[next] != 0; next = (next + 1) & mask) {
        const std::size_t home = homeOf(hashes[next]);
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            entries[hole] = std::move(entries[next]);
            hashes[hole] = hashes[next];
            hole = next;
        }
    }
    entries[hole].~Entry();
    hashes[hole] = 0;
    --occupied;
    if (capacity <= maskedCapacity) {
        occupiedSlots &= ~bit(hole);
    }
}

void VariableManager::releaseValues() noexcept
{
    if (capacity > maskedCapacity) {
        std::size_t left = occupied;
        for (std::size_t index = 0; left > 0; ++index) {
            if (hashes[index] != 0) {
                --left;
                entries[index].value.reset();
            }
        }
        return;
    }
    for (std::uint64_t slots = occupiedSlots; slots != 0; slots &= slots - 1) {
        entries[std::countr_zero(slots)].value.reset();
    }
}

bool VariableManager::addVariable(const std::string& name, VariablePointer value)
{
    return value && addAt(indexFor(name), name, std::move(value));
}

bool VariableManager::addVariable(const std::string& name, Lookup& lookup, VariablePointer value)
{
    return value && addAt(indexFor(name, lookup), name, std::move(value));
}

bool VariableManager::addAt(std::size_t index, const std::string& name, VariablePointer value)
{
    if (holdsValue(index)) {
        return false;
    }
    value->setName(name);
    store(index, std::move(value));
    return true;
}

bool VariableManager::addVariable(VariablePointer value)
{
    if (!value) {
        return false;
    }
    const std::size_t index = indexFor(value->getName());
    if (holdsValue(index)) {
        return false;
    }
    store(index, std::move(value));
    return true;
}

void VariableManager::fastAddVariable(VariablePointer value)
{
    if (value) {
        const std::string name = value->getName();
        store(indexFor(name), std::move(value));
    }
}

bool VariableManager::setVariable(const std::string& name, VariablePointer value)
{
    return replaceAt(find(name, hashOf(name)), std::move(value));
}

bool VariableManager::removeVariable(const std::string& name)
{
    const std::size_t found = find(name, hashOf(name));
    if (found == absent || !holdsValue(found)) {
        return false;
    }
    erase(found);
    return true;
}

bool VariableManager::removeVariable(const VariablePointer& value)
{
    return value && removeVariable(value->getName());
}

void VariableManager::addDefaultVariables(bool defaults)
{
    if (!defaults) {
        return;
    }
    for (const auto& constant : defaultConstants) {
        auto number = std::make_shared<DoubleVariable>(passable, constant.name, constant.value);
        addVariable(std::make_shared<ConstantVariable>(passable, std::move(number)));
    }
}

bool compare(const std::pair<std::string, std::shared_ptr<Variable>>& a,
             const std::pair<std::string, std::shared_ptr<Variable>>& b)
{
    if (!a.second || !b.second) {
        return false;
    }
    const auto under = a.second->ifUnder(b.second, {});
    return under && under->toBool();
}

} // namespace OrvoInterpreter::Variables
