// WhileNode: the while loop; it also carries the statements after the loop in
// its block, so it is a link of the statement chain like RunNode.
#pragma once

#include <memory>

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Functions {
class NumberBody;
}

namespace OrvoInterpreter::Nodes {

class WhileNode final : public Node {
public:
    WhileNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer condition, NodePointer body,
              NodePointer rest);
    ~WhileNode() override;

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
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
    bool runLoop(const ScopePointer& globalScope, const ScopePointer& localScope, Result& result);
    // The condition's truth after evaluating it; false with the error recorded
    // when it gave no value. Inlined into the loop.
    [[gnu::always_inline]] bool evaluateCondition(const ScopePointer& globalScope, const ScopePointer& localScope,
                                                  bool& truth, Result& result);
    // "while (condition){body}", without rest.
    void appendHead(std::string& text) const;

    // The inline test: the loop as number code, where it is one and its variables
    // hold what it needs; false, having changed nothing, where the nodes must run it.
    bool runNumberLoop(const ScopePointer& globalScope, const ScopePointer& localScope);

    NodePointer condition;
    NodePointer body;
    NodePointer rest;
    // Made at the loop's first run; null where it is no number loop.
    std::unique_ptr<const Functions::NumberBody> numberLoop;
    bool numberLoopTried = false;
};

} // namespace OrvoInterpreter::Nodes
