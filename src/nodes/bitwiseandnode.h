// BitwiseAndNode: "&", bitwise and of the integer values.
#pragma once

#include "nodes/binaryoperatornode.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

// Fills in what the binary operator base needs for "&": a type constant, the operation on value
// objects and two texts.
class BitwiseAndNode final : public BinaryOperatorNode {
public:
    BitwiseAndNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right);

    int getType() const override { return BITWISE_AND_NODE; }

private:
    VariablePointer operate(const VariablePointer& leftValue, const VariablePointer& rightValue) override;
    // The view points at a literal, which lives for the whole program, so it stays valid.
    std::string_view operatorText() const override { return "&"; }
    std::string_view missingOperandTrace() const override { return "Could not bitwiseAnd"; }
};

} // namespace OrvoInterpreter::Nodes
