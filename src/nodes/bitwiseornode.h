// BitwiseOrNode: "|", bitwise or of the integer values.
#pragma once

#include "nodes/binaryoperatornode.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

// Fills in what the binary operator base needs for "|": a type constant, the operation on value
// objects and two texts.
class BitwiseOrNode final : public BinaryOperatorNode {
public:
    BitwiseOrNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right);

    int getType() const override { return BITWISE_OR_NODE; }

private:
    // Private here, so it cannot be called directly on a BitwiseOrNode, only through the base.
    VariablePointer operate(const VariablePointer& leftValue, const VariablePointer& rightValue) override;
    std::string_view operatorText() const override { return "|"; }
    std::string_view missingOperandTrace() const override { return "Could not bitwiseOr"; }
};

} // namespace OrvoInterpreter::Nodes
