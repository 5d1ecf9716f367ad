#include "nodes/unarynotnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "variables/doublevariable.h"

namespace OrvoInterpreter::Nodes {

UnaryNotNode::UnaryNotNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer operand)
    : Node("UnaryNotNode", std::move(passable), std::move(token)), operand(std::move(operand))
{
    changesValues = mayChange(this->operand);
}

Node::VariablePointer UnaryNotNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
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
    return Variables::DoubleVariable::create(passable, value->toBool() ? 0.0 : 1.0);
}

std::string UnaryNotNode::toString() const
{
    if (!operand) {
        return {};
    }
    return "!" + operand->toString();
}

} // namespace OrvoInterpreter::Nodes
