// BracketNode: the formatter's wrapper that keeps a parenthesised expression's parentheses.
#pragma once

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class BracketNode final : public Node {
public:
    BracketNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer operand);

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return BRACKET_NODE; }

    const NodePointer& getOperand() const { return operand; }

private:
    NodePointer operand;
};

} // namespace OrvoInterpreter::Nodes
