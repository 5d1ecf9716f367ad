/*
 * Implements the under-or-equal comparison by a call on the left value object, with
 * Arithmetic::UnderOrEqual telling the base class which operator this is.
 */
#include "nodes/ifunderorequalnode.h"

#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

IfUnderOrEqualNode::IfUnderOrEqualNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : BinaryOperatorNode("IfUnderOrEqualNode", std::move(passable), std::move(token), std::move(left), std::move(right),
                         Arithmetic::UnderOrEqual)
{
}

Node::VariablePointer IfUnderOrEqualNode::operate(const VariablePointer& leftValue, const VariablePointer& rightValue)
{
    // Needs a non-null leftValue; rightValue is passed on without a check.
    return leftValue->ifUnderOrEqual(rightValue, token);
}

} // namespace OrvoInterpreter::Nodes
