// UnaryMinusNode: "-", the unary minus: a new number, the negation, or what the value's multiplication by -1 gives.
#pragma once

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class UnaryMinusNode final : public Node {
public:
    UnaryMinusNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer operand);

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return UNARY_MINUS_NODE; }

    const NodePointer& getOperand() const { return operand; }
    // What work gives for a plain number.
    double negated(double number) const;

private:
    NodePointer operand;
    // The -1 every execution multiplies by; multiplication never keeps or changes it.
    VariablePointer minusOne;
};

} // namespace OrvoInterpreter::Nodes
