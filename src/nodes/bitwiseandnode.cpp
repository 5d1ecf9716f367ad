/*
 * Binds the "&" operator to the shared binary operator base: the constructor passes
 * Arithmetic::And, and operate sends a pair of value objects to bitwiseAnd.
 */
#include "nodes/bitwiseandnode.h"

#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

BitwiseAndNode::BitwiseAndNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : BinaryOperatorNode("BitwiseAndNode", std::move(passable), std::move(token), std::move(left), std::move(right),
                         Arithmetic::And)
{
}

Node::VariablePointer BitwiseAndNode::operate(const VariablePointer& leftValue, const VariablePointer& rightValue)
{
    // leftValue is dereferenced without a check, so it must not be null.
    return leftValue->bitwiseAnd(rightValue, token);
}

} // namespace OrvoInterpreter::Nodes
