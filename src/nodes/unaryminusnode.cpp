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

Node::VariablePointer UnaryMinusNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    if (!operand) {
        return emptyResult;
    }
    const VariablePointer value = operand->execute(globalScope, localScope);
    if (!value) {
        return failInvalidExpression();
    }
    return value->mul(minusOne, token);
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
