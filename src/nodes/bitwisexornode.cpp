/*
 * Binds the "^" operator to the shared binary operator base: the constructor passes
 * Arithmetic::Xor, and operate sends a pair of value objects to bitwiseXOR.
 */
#include "nodes/bitwisexornode.h"

#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

BitwiseXORNode::BitwiseXORNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : BinaryOperatorNode("BitwiseXORNode", std::move(passable), std::move(token), std::move(left), std::move(right),
                         Arithmetic::Xor)
{
}

Node::VariablePointer BitwiseXORNode::operate(const VariablePointer& leftValue, const VariablePointer& rightValue)
{
    // A null leftValue would be dereferenced here, so it must be set.
    return leftValue->bitwiseXOR(rightValue, token);
}

} // namespace OrvoInterpreter::Nodes
