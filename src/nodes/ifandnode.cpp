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

Result IfAndNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    if (!left || !right) {
        ErrorReporting::Debug::print("Could not and");
        return {};
    }
    const Result leftValue = left->work(globalScope, localScope, Use::Value);
    if (leftValue.empty()) {
        return failInvalidExpression();
    }
    // The left operand alone decides; the right one is not evaluated.
    if (!leftValue.truth()) {
        return Result::ofNumber(0.0);
    }
    const Result rightValue = right->evaluate(globalScope, localScope, Use::Value);
    if (rightValue.empty()) {
        return failInvalidExpression();
    }
    return Result::ofNumber(rightValue.truth() ? 1.0 : 0.0);
}

std::string IfAndNode::toString() const
{
    if (!left || !right) {
        return {};
    }
    return left->toString() + "&&" + right->toString();
}

} // namespace OrvoInterpreter::Nodes
