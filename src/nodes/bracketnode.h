// BracketNode: the formatter's wrapper that keeps a parenthesised expression's parentheses.
#pragma once

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class BracketNode final : public Node {
public:
    BracketNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer operand);

    VariablePointer execute(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    // Brackets give their operand's value itself.
    bool peekNumber(const ScopePointer& globalScope, const ScopePointer& localScope, double& out, int depth) override
    {
        return operand && depth < peekDepth && operand->peekNumber(globalScope, localScope, out, depth + 1);
    }
    std::string toString() const override;
    int getType() const override { return BRACKET_NODE; }

    const NodePointer& getOperand() const { return operand; }

private:
    NodePointer operand;
};

} // namespace OrvoInterpreter::Nodes
