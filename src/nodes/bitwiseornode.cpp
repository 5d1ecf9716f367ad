/*
 * Binds the "|" operator to the shared binary operator base: the constructor passes
 * Arithmetic::Or, and operate sends a pair of value objects to bitwiseOr.
 */
#include "nodes/bitwiseornode.h"

#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

BitwiseOrNode::BitwiseOrNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : BinaryOperatorNode("BitwiseOrNode", std::move(passable), std::move(token), std::move(left), std::move(right),
                         Arithmetic::Or)
{
}

Node::VariablePointer BitwiseOrNode::operate(const VariablePointer& leftValue, const VariablePointer& rightValue)
{
    // The call goes through leftValue unchecked, so callers must pass a non-null one.
    return leftValue->bitwiseOr(rightValue, token);
}

} // namespace OrvoInterpreter::Nodes
