// Scope: construction; the accessors are inline because every node reads the
// return slot when it starts.
#include "variables/scope.h"

#include <utility>

namespace OrvoInterpreter::Variables {

Scope::Scope(std::string functionName, std::shared_ptr<Passable> passable, bool defaults)
    : functionName(std::move(functionName)),
      variableManager(std::make_shared<VariableManager>(std::move(passable), defaults))
{
}

Scope::Scope(std::shared_ptr<VariableManager> variableManager) : variableManager(std::move(variableManager)) {}

Scope::Scope(std::string functionName, std::shared_ptr<VariableManager> variableManager)
    : functionName(std::move(functionName)), variableManager(std::move(variableManager))
{
}

Scope::Scope(std::shared_ptr<Passable> passable, bool defaults)
    : variableManager(std::make_shared<VariableManager>(std::move(passable), defaults))
{
}

} // namespace OrvoInterpreter::Variables
