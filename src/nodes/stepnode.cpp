#include "nodes/stepnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "nodes/getvarnode.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

StepNode::StepNode(const std::string& name, std::shared_ptr<Passable> passable, TokenPointer token,
                   NodePointer operand, double step)
    : Node(name, std::move(passable), std::move(token)), operand(std::move(operand)), step(step)
{
    if (this->operand && this->operand->getType() == GET_VAR_NODE) {
        place = &static_cast<const GetVarNode&>(*this->operand).getPlace();
    }
}

Result StepNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    if (!operand) {
        ErrorReporting::Debug::print("Could not increment.");
        return {};
    }
    // The inline test: a variable holding a plain number changes it in place, as
    // the number's own increment does, and the variable read it skips would
    // pass the entry check that has just passed here.
    if (double number = 0.0; place && place->step(globalScope, localScope, step, number)) {
        return Result::ofNumber(number);
    }
    const VariablePointer value = operand->execute(globalScope, localScope);
    if (!value) {
        return failInvalidExpression();
    }
    return stepValue(*value);
}

std::string StepNode::toString() const
{
    if (!operand) {
        return {};
    }
    return operand->toString() + std::string(operatorText());
}

} // namespace OrvoInterpreter::Nodes
