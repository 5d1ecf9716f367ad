#include "nodes/ifandnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "variables/doublevariable.h"

namespace OrvoInterpreter::Nodes {

IfAndNode::IfAndNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : Node("IfAndNode", std::move(passable), std::move(token)), left(std::move(left)), right(std::move(right))
{
    changesValues = mayChange(this->left) || mayChange(this->right);
}

Node::VariablePointer IfAndNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    if (!left || !right) {
        ErrorReporting::Debug::print("Could not and");
        return emptyResult;
    }
    const VariablePointer leftValue = left->execute(globalScope, localScope);
    if (!leftValue) {
        return failInvalidExpression();
    }
    // The left operand alone decides; the right one is not evaluated.
    if (!leftValue->toBool()) {
        return Variables::DoubleVariable::create(passable, 0.0);
    }
    const VariablePointer rightValue = right->execute(globalScope, localScope);
    if (!rightValue) {
        return failInvalidExpression();
    }
    return Variables::DoubleVariable::create(passable, rightValue->toBool() ? 1.0 : 0.0);
}

std::string IfAndNode::toString() const
{
    if (!left || !right) {
        return {};
    }
    return left->toString() + "&&" + right->toString();
}

} // namespace OrvoInterpreter::Nodes
