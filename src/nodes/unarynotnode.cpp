/*
 * Negates the truth of one operand: work evaluates it once, passes an empty value on as an invalid
 * expression, and otherwise builds a number.
 */
#include "nodes/unarynotnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "variables/doublevariable.h"

namespace OrvoInterpreter::Nodes {

UnaryNotNode::UnaryNotNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer operand)
    : Node("UnaryNotNode", std::move(passable), std::move(token)), operand(std::move(operand))
{
    // Reads the member, because the parameter of the same name has been moved from.
    changesValues = mayChange(this->operand);
}

Result UnaryNotNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    if (!operand) {
        return {};
    }
    const Result value = operand->work(globalScope, localScope, Use::Value);
    // Must precede truth(), or an operand without a value could be negated as well.
    if (value.empty()) {
        return failInvalidExpression();
    }
    return Result::ofNumber(value.truth() ? 0.0 : 1.0);
}

std::string UnaryNotNode::toString() const
{
    if (!operand) {
        return {};
    }
    return "!" + operand->toString();
}

} // namespace OrvoInterpreter::Nodes
