/*
 * Binds equality to the shared binary operator base: the constructor passes Arithmetic::Equal, and
 * operate asks the left value's ifEqual.
 */
#include "nodes/ifequalnode.h"

#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

IfEqualNode::IfEqualNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : BinaryOperatorNode("IfEqualNode", std::move(passable), std::move(token), std::move(left), std::move(right),
                         Arithmetic::Equal)
{
}

Node::VariablePointer IfEqualNode::operate(const VariablePointer& leftValue, const VariablePointer& rightValue)
{
    // leftValue has to be non-null, since the call is made on it without a check.
    return leftValue->ifEqual(rightValue, token);
}

} // namespace OrvoInterpreter::Nodes
