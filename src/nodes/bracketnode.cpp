/*
 * Hands its operand's result through unchanged and puts parentheses around the operand's text.
 */
#include "nodes/bracketnode.h"

#include <utility>

#include "errorreporting/debug.h"

namespace OrvoInterpreter::Nodes {

BracketNode::BracketNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer operand)
    : Node("BracketNode", std::move(passable), std::move(token)), operand(std::move(operand))
{
    // Reads the member, because the parameter that hides it is already moved from.
    changesValues = mayChange(this->operand);
}

Result BracketNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use)
{
    if (!operand) {
        ErrorReporting::Debug::print("Could not bracket.");
        return {};
    }
    // The caller's use is passed on, so brackets do not alter which kind of result the operand is
    // asked for.
    Result value = operand->work(globalScope, localScope, use);
    if (value.empty()) {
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
