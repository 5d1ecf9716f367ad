// WhileNode: the while loop; it also carries the statements after the loop in
// its block, so it is a link of the statement chain like RunNode.
#pragma once

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class WhileNode final : public Node {
public:
    WhileNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer condition, NodePointer body,
              NodePointer rest);
    ~WhileNode() override;

    VariablePointer execute(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    // Straight into the chain, one call level fewer.
    void executeForEffect(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    std::string toString() const override;
    int getType() const override { return WHILE_NODE; }

    const NodePointer& getCondition() const { return condition; }
    const NodePointer& getBody() const { return body; }
    const NodePointer& getRest() const { return rest; }

private:
    friend class StatementChain;

    // The loop without the entry check and without rest: true when it ended
    // because the condition became false, so that rest runs; otherwise result
    // holds what the node gives.
    bool runLoop(const ScopePointer& globalScope, const ScopePointer& localScope, VariablePointer& result);
    // The condition's truth after evaluating it, and whether it was peeked at;
    // false with the error recorded and result set when it gave no value.
    // Inlined into the loop.
    [[gnu::always_inline]] bool evaluateCondition(const ScopePointer& globalScope, const ScopePointer& localScope,
                                                  bool& truth, bool& peeked, VariablePointer& result);
    // "while (condition){body}", without rest.
    void appendHead(std::string& text) const;

    NodePointer condition;
    NodePointer body;
    NodePointer rest;
};

} // namespace OrvoInterpreter::Nodes
