/*
 * Implements the mod operator by calling mod on the left value object; the base class receives
 * Arithmetic::Mod for the same operation.
 */
#include "nodes/modnode.h"

#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

ModNode::ModNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : BinaryOperatorNode("ModNode", std::move(passable), std::move(token), std::move(left), std::move(right),
                         Arithmetic::Mod)
{
}

Node::VariablePointer ModNode::operate(const VariablePointer& leftValue, const VariablePointer& rightValue)
{
    // The left object must not be null, and operand order affects the result.
    return leftValue->mod(rightValue, token);
}

} // namespace OrvoInterpreter::Nodes
