#include "nodes/unaryminusnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "variables/doublevariable.h"

namespace OrvoInterpreter::Nodes {

UnaryMinusNode::UnaryMinusNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer operand)
    : Node("UnaryMinusNode", std::move(passable), std::move(token)), operand(std::move(operand)),
      minusOne(std::make_shared<Variables::DoubleVariable>(this->passable, -1.0))
{
    changesValues = mayChange(this->operand);
}

Result UnaryMinusNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    if (!operand) {
        return {};
    }
    Result value = operand->work(globalScope, localScope, Use::Value);
    if (value.empty()) {
        return failInvalidExpression();
    }
    if (double number = 0.0; value.plainNumber(number)) {
        return Result::ofNumber(negated(number));
    }
    return std::move(value).toObject(passable)->mul(minusOne, token);
}

// A number's negation is its product with -1, by the rule of numbers. The -1 is
// read from its object, not written as a constant: a product with a constant -1
// may be compiled as a change of sign, which also turns the sign of a NaN, where
// the product leaves it.
double UnaryMinusNode::negated(double number) const
{
    const double factor = static_cast<const Variables::DoubleVariable&>(*minusOne).getDoubleValue();
    return Variables::DoubleVariable::combine(Variables::DoubleVariable::Arithmetic::Mul, number, factor);
}

std::string UnaryMinusNode::toString() const
{
    if (!operand) {
        return {};
    }
    const std::string operandText = operand->toString();
    // "--" would scan back as a decrement, so two minus signs keep a blank between them.
    if (!operandText.empty() && operandText.front() == '-') {
        return "- " + operandText;
    }
    return "-" + operandText;
}

} // namespace OrvoInterpreter::Nodes
