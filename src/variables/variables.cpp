// VariableManager: the name table of one scope and the default constants of
// the global scope.
#include "variables/variables.h"

#include <atomic>
#include <utility>

#include "passable.h"
#include "variables/constantvariable.h"
#include "variables/doublevariable.h"

namespace OrvoInterpreter::Variables {

namespace {

struct DefaultConstant {
    // UTF-8 bytes, ended by a zero. In "\xCE\xB4s" the s ends the hex escape because it is no hex
    // digit; a letter from a to f there would be read as part of it.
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
    : passable(std::move(passable))
{
    static std::atomic<std::uint64_t> serials{0};
    // The first table gets 1, so the 0 a new VariablePlace starts with matches no table. Relaxed
    // order is enough, as the numbers need only differ.
    tableSerial = serials.fetch_add(1, std::memory_order_relaxed) + 1;
    // The parameter passable is already moved from; addDefaultVariables reads the member.
    addDefaultVariables(defaults);
}

VariableManager::Entry& VariableManager::entryFor(const std::string& name)
{
    if (Entry* const found = find(name)) {
        return *found;
    }
    Entry& entry = entries.emplace_back(Entry{name, nullptr});
    // The key must view entry.name, which lives as long as the table; a view of the argument could
    // outlast its text.
    index.emplace(entry.name, &entry);
    return entry;
}

bool VariableManager::addVariable(VariablePointer value)
{
    if (!value) {
        return false;
    }
    Entry& entry = entryFor(value->getName());
    // An entry may exist without a value, made by a lookup or left by a removal, and then still
    // accepts one.
    if (entry.value) {
        return false;
    }
    entry.value = std::move(value);
    return true;
}

// Replaces where addVariable refuses: adding x as 1 and then x as 2 leaves 2.
void VariableManager::fastAddVariable(VariablePointer value)
{
    if (value) {
        const std::string name = value->getName();
        entryFor(name).value = std::move(value);
    }
}

// Entries and index stay, since places may keep pointers to entries under the unchanged serial.
void VariableManager::releaseValues() noexcept
{
    for (Entry& entry : entries) {
        entry.value.reset();
    }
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
    // A failed comparison gives an empty pointer, hence the test before toBool. For numbers, 1 and
    // 2 give true, 2 and 2 false.
    const auto under = a.second->ifUnder(b.second, {});
    return under && under->toBool();
}

} // namespace OrvoInterpreter::Variables
