// UnaryNotNode: "!", the logical not: a new number, 1 for a false operand and 0 for a true one.
#pragma once

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class UnaryNotNode final : public Node {
public:
    UnaryNotNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer operand);

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return UNARY_NOT_NODE; }

    const NodePointer& getOperand() const { return operand; }

private:
    NodePointer operand;
};

} // namespace OrvoInterpreter::Nodes
