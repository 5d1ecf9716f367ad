/*
 * Implements ">" on value objects by asking the left one whether it is over the right;
 * Arithmetic::Over names the same operator to the base class.
 */
#include "nodes/ifovernode.h"

#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

IfOverNode::IfOverNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : BinaryOperatorNode("IfOverNode", std::move(passable), std::move(token), std::move(left), std::move(right),
                         Arithmetic::Over)
{
}

Node::VariablePointer IfOverNode::operate(const VariablePointer& leftValue, const VariablePointer& rightValue)
{
    // Operand order matters here: swapping them would turn the test around.
    return leftValue->ifOver(rightValue, token);
}

} // namespace OrvoInterpreter::Nodes
