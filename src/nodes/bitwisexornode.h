// BitwiseXORNode: "^", bitwise exclusive or of the integer values.
#pragma once

#include "nodes/binaryoperatornode.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

// Fills in what the binary operator base needs for "^": a type constant, the operation on value
// objects and two texts.
class BitwiseXORNode final : public BinaryOperatorNode {
public:
    BitwiseXORNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right);

    int getType() const override { return BITWISE_XOR_NODE; }

private:
    VariablePointer operate(const VariablePointer& leftValue, const VariablePointer& rightValue) override;
    // Returning a view is fine because the literal behind it is never destroyed.
    std::string_view operatorText() const override { return "^"; }
    std::string_view missingOperandTrace() const override { return "Could not bitwiseXOR"; }
};

} // namespace OrvoInterpreter::Nodes
