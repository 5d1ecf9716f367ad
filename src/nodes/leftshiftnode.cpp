/*
 * Implements "<<" for value objects: the left value's leftShift does the work and its result is
 * returned as it is; Arithmetic::LeftShift marks the operator for the base class.
 */
#include "nodes/leftshiftnode.h"

#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

LeftShiftNode::LeftShiftNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : BinaryOperatorNode("LeftShiftNode", std::move(passable), std::move(token), std::move(left), std::move(right),
                         Arithmetic::LeftShift)
{
}

Node::VariablePointer LeftShiftNode::operate(const VariablePointer& leftValue, const VariablePointer& rightValue)
{
    // leftValue must not be null.
    return leftValue->leftShift(rightValue, token);
}

} // namespace OrvoInterpreter::Nodes
