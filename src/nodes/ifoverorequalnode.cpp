/*
 * Implements the over-or-equal comparison through the left value's ifOverOrEqual; the base class
 * is given the matching Arithmetic::OverOrEqual, and the two must stay in step.
 */
#include "nodes/ifoverorequalnode.h"

#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

IfOverOrEqualNode::IfOverOrEqualNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : BinaryOperatorNode("IfOverOrEqualNode", std::move(passable), std::move(token), std::move(left), std::move(right),
                         Arithmetic::OverOrEqual)
{
}

Node::VariablePointer IfOverOrEqualNode::operate(const VariablePointer& leftValue, const VariablePointer& rightValue)
{
    // The left object must exist, as the call is made on it.
    return leftValue->ifOverOrEqual(rightValue, token);
}

} // namespace OrvoInterpreter::Nodes
