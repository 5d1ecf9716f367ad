#include "nodes/getvarnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "nodes/literalvalue.h"

namespace OrvoInterpreter::Nodes {

GetVarNode::GetVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName)
    : Node("GetVarNode", std::move(passable), std::move(token)), place(std::move(variableName))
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

Node::VariablePointer GetVarNode::failUndeclared() const
{
    return fail(errorFactory().variableNotDeclared(token, place.name()));
}

std::string GetVarNode::toString() const
{
    return LiteralValue::name(place.name());
}

} // namespace OrvoInterpreter::Nodes
