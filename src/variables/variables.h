// VariableManager: the table from variable name to value of one scope. An
// entry holding an empty pointer counts as absent everywhere; the table
// records no errors, its callers report refusals.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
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
    // The reference stays valid until this entry is replaced or removed: copy
    // it before changing the table under the same name.
    const VariablePointer& get(const std::string& name) const
    {
        const auto found = variables.find(name);
        return found == variables.end() ? emptyResult : found->second;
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
    void fastAddVariable(const std::string& name, VariablePointer value)
    {
        variables.insert_or_assign(name, std::move(value));
    }
    // An empty value is ignored.
    void fastAddVariable(VariablePointer value);
    // Replaces a present entry (the value may be empty); never creates one.
    bool setVariable(const std::string& name, VariablePointer value);
    bool removeVariable(const std::string& name);
    bool removeVariable(const VariablePointer& value);
    void addDefaultVariables(bool defaults);

private:
    std::shared_ptr<Passable> passable;
    std::unordered_map<std::string, VariablePointer> variables;
    VariablePointer emptyResult;
};

// Less-than over two table entries by value: true only when a's value
// ifUnder b's value gives a true number; false when either value is empty.
bool compare(const std::pair<std::string, std::shared_ptr<Variable>>& a,
             const std::pair<std::string, std::shared_ptr<Variable>>& b);

} // namespace OrvoInterpreter::Variables
