// LogicalNode: what "&&" and "||" share: the left operand's truth decides alone
// where it is the deciding one, and the right operand runs only otherwise; the
// result is always a new 1 or 0.
#pragma once

#include <string>

#include "nodes/node.h"

namespace OrvoInterpreter::Nodes {

class LogicalNode : public Node {
public:
    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) final;
    bool workTruth(const ScopePointer& globalScope, const ScopePointer& localScope, bool& truth) final;
    std::string toString() const final;

    const NodePointer& getLeft() const { return left; }
    const NodePointer& getRight() const { return right; }

protected:
    // decidingTruth: the left truth that is the result without the right operand.
    // missingOperandTrace goes to the trace hook when a child is missing.
    LogicalNode(const std::string& name, std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left,
                NodePointer right, bool decidingTruth, const char* symbol, const char* missingOperandTrace);

private:
    NodePointer left;
    NodePointer right;
    bool decidingTruth;
    const char* symbol;
    const char* missingOperandTrace;
};

} // namespace OrvoInterpreter::Nodes
