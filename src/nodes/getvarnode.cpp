#include "nodes/getvarnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "nodes/literalvalue.h"
#include "variables/framelayout.h"
#include "variables/variables.h"

namespace OrvoInterpreter::Nodes {

GetVarNode::GetVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName)
    : Node("GetVarNode", std::move(passable), std::move(token)), variableName(std::move(variableName))
{
    changesValues = false;
}

Node::VariablePointer GetVarNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    return readValue(globalScope, localScope);
}

void GetVarNode::placeInFrame(Variables::FrameLayout& frame)
{
    slot = frame.slotOf(variableName);
}

bool GetVarNode::peekFurther(const ScopePointer& globalScope, const ScopePointer& localScope, double& out)
{
    if (slot != noSlot) {
        const Variables::CallSlots::Slot& local = localScope->slot(slot);
        if (local.value) {
            return peekFound(*local.value, out);
        }
        const auto& found = globalScope->getVariableManager()->get(variableName, globalLookup);
        return found && peekFound(*found, out);
    }
    const Variables::VariableManager& local = *localScope->getVariableManager();
    if (local.knows(localLookup)) {
        if (const auto& value = local.known(localLookup)) {
            return peekFound(*value, out);
        }
        const Variables::VariableManager& global = *globalScope->getVariableManager();
        if (global.knows(globalLookup)) {
            const auto& found = global.known(globalLookup);
            return found && peekFound(*found, out);
        }
    }
    const auto& found = search(globalScope, localScope);
    return found && peekFound(*found, out);
}

Node::VariablePointer GetVarNode::failUndeclared() const
{
    return fail(errorFactory().variableNotDeclared(token, variableName));
}

const Node::VariablePointer& GetVarNode::search(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    if (const auto& local = localScope->getVariableManager()->get(variableName, localLookup)) {
        return local;
    }
    return globalScope->getVariableManager()->get(variableName, globalLookup);
}

std::string GetVarNode::toString() const
{
    return LiteralValue::name(variableName);
}

} // namespace OrvoInterpreter::Nodes
