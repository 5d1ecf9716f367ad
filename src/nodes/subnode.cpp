/*
 * Subtraction is BinaryOperatorNode set up with Arithmetic::Sub, and operate leaves the result to
 * the left value's own sub.
 */
#include "nodes/subnode.h"

#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

SubNode::SubNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : BinaryOperatorNode("SubNode", std::move(passable), std::move(token), std::move(left), std::move(right),
                         Arithmetic::Sub)
{
}

Node::VariablePointer SubNode::operate(const VariablePointer& leftValue, const VariablePointer& rightValue)
{
    // leftValue is dereferenced unchecked, so it must not be null here.
    return leftValue->sub(rightValue, token);
}

} // namespace OrvoInterpreter::Nodes
