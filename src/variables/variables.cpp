// VariableManager: the name table of one scope and the default constants of
// the global scope.
#include "variables/variables.h"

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

} // namespace

VariableManager::VariableManager(std::shared_ptr<Passable> passable, bool defaults)
    : passable(std::move(passable)), slots(inlineSlots)
{
    addDefaultVariables(defaults);
}

VariableManager::Slot& VariableManager::slotFor(const std::string& name)
{
    const std::uint64_t hash = hashOf(name);
    if (Slot* const found = find(name, hash)) {
        return *found;
    }
    // At most three quarters full, so that a probe for an absent name ends soon.
    if ((occupied + 1) * 4 > capacity * 3) {
        grow();
    }
    const std::size_t mask = capacity - 1;
    std::size_t index = homeOf(hash);
    while (slots[index].hash != 0) {
        index = (index + 1) & mask;
    }
    Slot& slot = slots[index];
    slot.hash = hash;
    slot.name = name;
    ++occupied;
    return slot;
}

void VariableManager::grow()
{
    const std::size_t oldCapacity = capacity;
    auto larger = std::make_unique<Slot[]>(oldCapacity * 2);
    Slot* const old = slots;
    capacity = oldCapacity * 2;
    --shift;
    const std::size_t mask = capacity - 1;
    for (std::size_t position = 0; position < oldCapacity; ++position) {
        if (old[position].hash == 0) {
            continue;
        }
        std::size_t index = homeOf(old[position].hash);
        while (larger[index].hash != 0) {
            index = (index + 1) & mask;
        }
        larger[index] = std::move(old[position]);
    }
    for (std::size_t position = 0; position < oldCapacity; ++position) {
        old[position] = Slot{};
    }
    heapSlots = std::move(larger);
    slots = heapSlots.get();
}

void VariableManager::erase(Slot& slot)
{
    // Backward-shift deletion: later slots of the same probe run move up, so
    // no marker of a removed entry is left for lookups to step over.
    const std::size_t mask = capacity - 1;
    std::size_t hole = static_cast<std::size_t>(&slot - slots);
    for (std::size_t next = (hole + 1) & mask; slots[next].hash != 0; next = (next + 1) & mask) {
        const std::size_t home = homeOf(slots[next].hash);
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            slots[hole] = std::move(slots[next]);
            hole = next;
        }
    }
    slots[hole] = Slot{};
    --occupied;
}

bool VariableManager::addVariable(const std::string& name, VariablePointer value)
{
    if (!value) {
        return false;
    }
    Slot& slot = slotFor(name);
    if (slot.value) {
        return false;
    }
    value->setName(name);
    slot.value = std::move(value);
    return true;
}

bool VariableManager::addVariable(VariablePointer value)
{
    if (!value) {
        return false;
    }
    Slot& slot = slotFor(value->getName());
    if (slot.value) {
        return false;
    }
    slot.value = std::move(value);
    return true;
}

void VariableManager::fastAddVariable(VariablePointer value)
{
    if (value) {
        const std::string name = value->getName();
        slotFor(name).value = std::move(value);
    }
}

bool VariableManager::setVariable(const std::string& name, VariablePointer value)
{
    Slot* const found = find(name, hashOf(name));
    if (!found || !found->value) {
        return false;
    }
    found->value = std::move(value);
    return true;
}

bool VariableManager::removeVariable(const std::string& name)
{
    Slot* const found = find(name, hashOf(name));
    if (!found || !found->value) {
        return false;
    }
    erase(*found);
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
