/*
 * Implements multiplication of value objects through the left value's mul, and labels the node
 * with Arithmetic::Mul for the base class.
 */
#include "nodes/mulnode.h"

#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

MulNode::MulNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : BinaryOperatorNode("MulNode", std::move(passable), std::move(token), std::move(left), std::move(right),
                         Arithmetic::Mul)
{
}

Node::VariablePointer MulNode::operate(const VariablePointer& leftValue, const VariablePointer& rightValue)
{
    // The call is made on leftValue, so that one must not be null.
    return leftValue->mul(rightValue, token);
}

} // namespace OrvoInterpreter::Nodes
