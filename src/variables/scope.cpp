// Scope: construction; the accessors are inline because every node reads the
// return slot when it starts.
#include "variables/scope.h"

#include <utility>

#include "helpers/poolallocator.h"

namespace OrvoInterpreter::Variables {

// Builds scopes in two forms: with a variable table, or with numbered slots and no table for one
// function call. Whichever way a table comes in, its serial is cached beside it, and 0 stands for
// no table. The passable is kept as well, because getReturnValue needs it to turn a bare number
// into an object.
Scope::Scope(std::string functionName, std::shared_ptr<Passable> passable, bool defaults)
    : functionName(std::move(functionName)), passable(passable),
      variableManager(std::allocate_shared<VariableManager>(Helpers::PoolAllocator<VariableManager>(),
                                                            std::move(passable), defaults)),
      serialOfTable(variableManager->serial())
{
}

std::shared_ptr<Scope> Scope::forCall(std::string functionName, std::size_t slotCount,
                                      std::shared_ptr<Passable> passable)
{
    return std::allocate_shared<Scope>(Helpers::PoolAllocator<Scope>(), std::move(functionName), slotCount,
                                       std::move(passable));
}

Scope::Scope(std::string functionName, std::size_t slotCount, std::shared_ptr<Passable> passable)
    : functionName(std::move(functionName)), passable(std::move(passable)), slots(slotCount)
{
}

// The passable is read before the parameter is moved into the member. After that only
// this->variableManager still holds the table, so the serial is read through it.
Scope::Scope(std::shared_ptr<VariableManager> variableManager)
    : passable(variableManager ? variableManager->getPassable() : nullptr), variableManager(std::move(variableManager)),
      serialOfTable(this->variableManager ? this->variableManager->serial() : 0)
{
}

Scope::Scope(std::string functionName, std::shared_ptr<VariableManager> variableManager)
    : functionName(std::move(functionName)), passable(variableManager ? variableManager->getPassable() : nullptr),
      variableManager(std::move(variableManager)),
      serialOfTable(this->variableManager ? this->variableManager->serial() : 0)
{
}

Scope::Scope(std::shared_ptr<Passable> passable, bool defaults)
    : passable(passable), variableManager(std::make_shared<VariableManager>(std::move(passable), defaults)),
      serialOfTable(variableManager->serial())
{
}

Scope::VariablePointer Scope::getReturnValue() const
{
    // The slot stays filled, since the copying toObject runs on a const member. A bare 5 becomes a
    // new object on each call.
    return returnValue.toObject(passable);
}

} // namespace OrvoInterpreter::Variables
