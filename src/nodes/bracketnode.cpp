#include "nodes/bracketnode.h"

#include <utility>

#include "errorreporting/debug.h"

namespace OrvoInterpreter::Nodes {

BracketNode::BracketNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer operand)
    : Node("BracketNode", std::move(passable), std::move(token)), operand(std::move(operand))
{
    changesValues = mayChange(this->operand);
}

Node::VariablePointer BracketNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    if (!operand) {
        ErrorReporting::Debug::print("Could not bracket.");
        return emptyResult;
    }
    VariablePointer value = operand->execute(globalScope, localScope);
    if (!value) {
        return failInvalidExpression();
    }
    return value;
}

std::string BracketNode::toString() const
{
    if (!operand) {
        return {};
    }
    return "(" + operand->toString() + ")";
}

} // namespace OrvoInterpreter::Nodes
