#include "nodes/incrementnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "nodes/getvarnode.h"
#include "nodes/nodetype.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

IncrementNode::IncrementNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer operand)
    : Node("IncrementNode", std::move(passable), std::move(token)), operand(std::move(operand))
{
}

Node::VariablePointer IncrementNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    if (!operand) {
        ErrorReporting::Debug::print("Could not increment.");
        return emptyResult;
    }
    // The usual i++ of a loop: no copy of the variable's pointer, no new number.
    double number = 0.0;
    if (GetVarNode::stepVariable(operand, globalScope, localScope, 1.0, number)) {
        return result.give(passable, number);
    }
    const VariablePointer value = operand->execute(globalScope, localScope);
    if (!value) {
        return failInvalidExpression();
    }
    return value->increment(token);
}

void IncrementNode::executeForEffect(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    // As a statement the result goes unused, so the step alone is left to do.
    double number = 0.0;
    if (mustStop(localScope) || GetVarNode::stepVariable(operand, globalScope, localScope, 1.0, number)) {
        return;
    }
    execute(globalScope, localScope);
}

std::string IncrementNode::toString() const
{
    if (!operand) {
        return {};
    }
    return operand->toString() + "++";
}

} // namespace OrvoInterpreter::Nodes
