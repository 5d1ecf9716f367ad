// Scope: construction; the accessors are inline because every node reads the
// return slot when it starts.
#include "variables/scope.h"

#include <utility>

#include "helpers/poolallocator.h"

namespace OrvoInterpreter::Variables {

Scope::Scope(std::string functionName, std::shared_ptr<Passable> passable, bool defaults)
    : functionName(std::move(functionName)),
      variableManager(std::allocate_shared<VariableManager>(Helpers::PoolAllocator<VariableManager>(),
                                                            std::move(passable), defaults))
{
}

std::shared_ptr<Scope> Scope::forCall(std::string functionName, std::size_t slotCount)
{
    return std::allocate_shared<Scope>(Helpers::PoolAllocator<Scope>(), std::move(functionName), slotCount);
}

Scope::Scope(std::string functionName, std::size_t slotCount)
    : functionName(std::move(functionName)), slots(slotCount)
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
