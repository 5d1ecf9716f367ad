/*
 * Implements the under comparison: the left value's ifUnder receives the right value and this
 * node's token, while the constructor passes Arithmetic::Under to the base class.
 */
#include "nodes/ifundernode.h"

#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

IfUnderNode::IfUnderNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : BinaryOperatorNode("IfUnderNode", std::move(passable), std::move(token), std::move(left), std::move(right),
                         Arithmetic::Under)
{
}

Node::VariablePointer IfUnderNode::operate(const VariablePointer& leftValue, const VariablePointer& rightValue)
{
    // A null leftValue is not allowed here.
    return leftValue->ifUnder(rightValue, token);
}

} // namespace OrvoInterpreter::Nodes
