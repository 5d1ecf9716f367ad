/*
 * Binds the "/" operator to the shared binary operator base through Arithmetic::Div and the value
 * objects' div.
 */
#include "nodes/divnode.h"

#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

DivNode::DivNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : BinaryOperatorNode("DivNode", std::move(passable), std::move(token), std::move(left), std::move(right),
                         Arithmetic::Div)
{
}

Node::VariablePointer DivNode::operate(const VariablePointer& leftValue, const VariablePointer& rightValue)
{
    // Operand order matters: 6 / 3 and 3 / 6 differ, so the left value must receive the call.
    return leftValue->div(rightValue, token);
}

} // namespace OrvoInterpreter::Nodes
