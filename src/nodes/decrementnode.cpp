#include "nodes/decrementnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

DecrementNode::DecrementNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer operand)
    : Node("DecrementNode", std::move(passable), std::move(token)), operand(std::move(operand))
{
}

Node::VariablePointer DecrementNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    if (!operand) {
        ErrorReporting::Debug::print("Could not increment.");
        return emptyResult;
    }
    const VariablePointer value = operand->execute(globalScope, localScope);
    if (!value) {
        return failInvalidExpression();
    }
    return value->decrement(token);
}

std::string DecrementNode::toString() const
{
    if (!operand) {
        return {};
    }
    return operand->toString() + "--";
}

} // namespace OrvoInterpreter::Nodes
