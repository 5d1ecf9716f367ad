#include "nodes/setreturnnode.h"

#include <utility>

#include "errorreporting/debug.h"

namespace OrvoInterpreter::Nodes {

SetReturnNode::SetReturnNode(std::shared_ptr<Passable> passable, NodePointer value)
    : Node("SetReturnNode", std::move(passable), nullptr), value(std::move(value))
{
}

Node::VariablePointer SetReturnNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    if (!value) {
        return emptyResult;
    }
    // The value object itself is stored, not a copy.
    localScope->setReturnValue(value->execute(globalScope, localScope));
    return localScope->getReturnValue();
}

void SetReturnNode::executeForEffect(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope) || !value) {
        return;
    }
    localScope->setReturnValue(value->execute(globalScope, localScope));
}

std::string SetReturnNode::toString() const
{
    // Without a value it prints as written, which parses back to this node.
    if (!value) {
        return "return";
    }
    return "return " + value->toString();
}

} // namespace OrvoInterpreter::Nodes
