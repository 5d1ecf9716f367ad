// IfNode: the if statement; an "else if" is a nested IfNode as the else branch.
#pragma once

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class IfNode final : public Node {
public:
    IfNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer condition, NodePointer thenBranch,
           NodePointer elseBranch);
    ~IfNode() override;

    // An else-if chain is walked in a loop, not one recursion level per link.
    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return IF_NODE; }

    const NodePointer& getCondition() const { return condition; }
    const NodePointer& getThenBranch() const { return thenBranch; }
    const NodePointer& getElseBranch() const { return elseBranch; }

private:
    // The else branch when it is itself an IfNode (an else-if link), else null.
    IfNode* elseIf() const;

    NodePointer condition;
    NodePointer thenBranch;
    NodePointer elseBranch;
};

} // namespace OrvoInterpreter::Nodes
