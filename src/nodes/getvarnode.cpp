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
