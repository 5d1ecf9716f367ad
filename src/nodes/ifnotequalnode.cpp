/*
 * Implements "!=" by handing both evaluated operands to the left value's ifNotEqual; the
 * constructor gives the base class Arithmetic::NotEqual for the same operator.
 */
#include "nodes/ifnotequalnode.h"

#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

IfNotEqualNode::IfNotEqualNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : BinaryOperatorNode("IfNotEqualNode", std::move(passable), std::move(token), std::move(left), std::move(right),
                         Arithmetic::NotEqual)
{
}

Node::VariablePointer IfNotEqualNode::operate(const VariablePointer& leftValue, const VariablePointer& rightValue)
{
    // leftValue is dereferenced unchecked, so it must not be null.
    return leftValue->ifNotEqual(rightValue, token);
}

} // namespace OrvoInterpreter::Nodes
