/*
 * Plugs the right shift into the shared binary operator: the constructor names the operation for
 * the base, and operate leaves the work to the left value.
 */
#include "nodes/rightshiftnode.h"

#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

RightShiftNode::RightShiftNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : BinaryOperatorNode("RightShiftNode", std::move(passable), std::move(token), std::move(left), std::move(right),
                         Arithmetic::RightShift)
{
}

Node::VariablePointer RightShiftNode::operate(const VariablePointer& leftValue, const VariablePointer& rightValue)
{
    // leftValue is used without a test, so it must not be null.
    return leftValue->rightShift(rightValue, token);
}

} // namespace OrvoInterpreter::Nodes
