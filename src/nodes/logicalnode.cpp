/*
 * Evaluates both logical operators with one routine: workTruth finds the truth, and work wraps it
 * as the number 1 or 0.
 */
#include "nodes/logicalnode.h"

#include <utility>

#include "errorreporting/debug.h"

namespace OrvoInterpreter::Nodes {

LogicalNode::LogicalNode(const std::string& name, std::shared_ptr<Passable> passable, TokenPointer token,
                         NodePointer left, NodePointer right, bool decidingTruth, const char* symbol,
                         const char* missingOperandTrace)
    : Node(name, std::move(passable), std::move(token)), left(std::move(left)), right(std::move(right)),
      decidingTruth(decidingTruth), symbol(symbol), missingOperandTrace(missingOperandTrace)
{
    // Reads the members through this, because the parameters of the same names have already been
    // moved from.
    changesValues = mayChange(this->left) || mayChange(this->right);
}

Result LogicalNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    bool truth = false;
    return workTruth(globalScope, localScope, truth) ? Result::ofNumber(truth ? 1.0 : 0.0) : Result{};
}

bool LogicalNode::workTruth(const ScopePointer& globalScope, const ScopePointer& localScope, bool& truth)
{
    if (!left || !right) {
        ErrorReporting::Debug::print(missingOperandTrace);
        return false;
    }
    bool leftTruth = false;
    // Skips the left node's entry check, since this node's own check has just passed and nothing
    // has run since.
    if (!left->workTruth(globalScope, localScope, leftTruth)) {
        failInvalidExpression();
        return false;
    }
    // For "||" decidingTruth is true: a left value of 1 gives true here and the right operand
    // never runs.
    if (leftTruth == decidingTruth) {
        truth = leftTruth;
        return true;
    }
    // Uses the checked form, as the left operand may have recorded an error or stored a return
    // value.
    if (!right->evaluateTruth(globalScope, localScope, truth)) {
        failInvalidExpression();
        return false;
    }
    return true;
}

std::string LogicalNode::toString() const
{
    if (!left || !right) {
        return {};
    }
    return left->toString() + symbol + right->toString();
}

} // namespace OrvoInterpreter::Nodes
