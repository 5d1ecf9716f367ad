/*
 * Passes both operands and the Arithmetic::Add tag to the base class, and leaves the adding itself
 * to the left value.
 */
#include "nodes/addnode.h"

#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

AddNode::AddNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : BinaryOperatorNode("AddNode", std::move(passable), std::move(token), std::move(left), std::move(right),
                         Arithmetic::Add)
{
}

Node::VariablePointer AddNode::operate(const VariablePointer& leftValue, const VariablePointer& rightValue)
{
    // Operand order matters: the left value's add receives the right one.
    return leftValue->add(rightValue, token);
}

} // namespace OrvoInterpreter::Nodes
