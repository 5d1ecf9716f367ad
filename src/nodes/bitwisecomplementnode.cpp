/*
 * Evaluates "~" on one operand: a plain number is complemented directly as a double, and other
 * values become an object whose bitwiseComplement does the work.
 */
#include "nodes/bitwisecomplementnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

BitwiseComplementNode::BitwiseComplementNode(std::shared_ptr<Passable> passable, TokenPointer token,
                                             NodePointer operand)
    : Node("BitwiseComplementNode", std::move(passable), std::move(token)), operand(std::move(operand))
{
    // The parameter of the same name has been moved from, so the member must be named through
    // this.
    changesValues = mayChange(this->operand);
}

Result BitwiseComplementNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    if (!operand) {
        // A missing operand gives an empty result without an error, unlike an operand that yields
        // nothing.
        return {};
    }
    Result value = operand->work(globalScope, localScope, Use::Value);
    if (value.empty()) {
        return failInvalidExpression();
    }
    if (double number = 0.0; value.plainNumber(number)) {
        return Result::ofNumber(Variables::DoubleVariable::complementOf(number));
    }
    return std::move(value).toObject(passable)->bitwiseComplement(token);
}

std::string BitwiseComplementNode::toString() const
{
    if (!operand) {
        return {};
    }
    return "~" + operand->toString();
}

} // namespace OrvoInterpreter::Nodes
