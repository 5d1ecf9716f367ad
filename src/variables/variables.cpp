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

VariableManager::VariableManager(std::shared_ptr<Passable> passable, bool defaults) : passable(std::move(passable))
{
    addDefaultVariables(defaults);
}

bool VariableManager::addVariable(const std::string& name, VariablePointer value)
{
    if (!value) {
        return false;
    }
    auto [entry, inserted] = variables.try_emplace(name);
    if (!inserted && entry->second) {
        return false;
    }
    value->setName(name);
    entry->second = std::move(value);
    return true;
}

bool VariableManager::addVariable(VariablePointer value)
{
    if (!value) {
        return false;
    }
    auto [entry, inserted] = variables.try_emplace(value->getName());
    if (!inserted && entry->second) {
        return false;
    }
    entry->second = std::move(value);
    return true;
}

void VariableManager::fastAddVariable(VariablePointer value)
{
    if (value) {
        const std::string name = value->getName();
        variables.insert_or_assign(name, std::move(value));
    }
}

bool VariableManager::setVariable(const std::string& name, VariablePointer value)
{
    const auto found = variables.find(name);
    if (found == variables.end() || !found->second) {
        return false;
    }
    found->second = std::move(value);
    return true;
}

bool VariableManager::removeVariable(const std::string& name)
{
    const auto found = variables.find(name);
    if (found == variables.end() || !found->second) {
        return false;
    }
    variables.erase(found);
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
