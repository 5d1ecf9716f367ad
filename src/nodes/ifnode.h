// IfNode: the if statement; an "else if" is a nested IfNode as the else branch.
#pragma once

#include "nodes/binaryoperatornode.h"
#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class IfNode final : public Node {
public:
    IfNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer condition, NodePointer thenBranch,
           NodePointer elseBranch);
    ~IfNode() override;

    // An else-if chain is walked in a loop, not one recursion level per link.
    VariablePointer execute(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    // A statement's if: what execute does without copying the result it would give.
    void executeForEffect(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    std::string toString() const override;
    int getType() const override { return IF_NODE; }

    const NodePointer& getCondition() const { return condition; }
    const NodePointer& getThenBranch() const { return thenBranch; }
    const NodePointer& getElseBranch() const { return elseBranch; }

private:
    // The else branch when it is itself an IfNode (an else-if link), else null.
    IfNode* elseIf() const;
    // The chain of else-ifs walked in a loop; the result only when wanted.
    template <bool giveResult>
    [[gnu::always_inline]] VariablePointer run(const ScopePointer& globalScope, const ScopePointer& localScope);

    NodePointer condition;
    NodePointer thenBranch;
    NodePointer elseBranch;
    // The condition when it is an operator node (a comparison, mostly), whose
    // number is then peeked at without a virtual call.
    BinaryOperatorNode* operatorCondition = nullptr;
};

} // namespace OrvoInterpreter::Nodes
