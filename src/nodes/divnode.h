// DivNode: "/", division.
#pragma once

#include "nodes/binaryoperatornode.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

// Fills in what the binary operator base needs for "/": a type constant, the operation on value
// objects and two texts.
class DivNode final : public BinaryOperatorNode {
public:
    DivNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right);

    int getType() const override { return DIV_NODE; }

private:
    // The left parameter is the dividend and the right one the divisor.
    VariablePointer operate(const VariablePointer& leftValue, const VariablePointer& rightValue) override;
    std::string_view operatorText() const override { return "/"; }
    std::string_view missingOperandTrace() const override { return "Could not div."; }
};

} // namespace OrvoInterpreter::Nodes
