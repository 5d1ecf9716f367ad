/*
 * Runs, prints and destroys an if with its else-if chain, where each further link is an IfNode
 * held in the previous link's elseBranch. All three walk the chain in a loop instead of recursing,
 * so a long chain does not use up the stack.
 */
#include "nodes/ifnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

IfNode::IfNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer condition, NodePointer thenBranch,
               NodePointer elseBranch)
    : Node("IfNode", std::move(passable), std::move(token)), condition(std::move(condition)),
      thenBranch(std::move(thenBranch)), elseBranch(std::move(elseBranch))
{
}

IfNode::~IfNode()
{
    NodePointer link = std::move(elseBranch);
    // A use count of 1 means only this loop holds the link; one that is shared keeps its own else
    // branch.
    while (link && link.use_count() == 1 && link->getType() == IF_NODE) {
        // The rest of the chain is taken out before link is overwritten, because that assignment
        // destroys the old node, whose destructor would otherwise start on the remaining links.
        NodePointer next = std::move(static_cast<IfNode&>(*link).elseBranch);
        link = std::move(next);
    }
}

IfNode* IfNode::elseIf() const
{
    // The type is checked first, as static_cast itself verifies nothing.
    if (elseBranch && elseBranch->getType() == IF_NODE) {
        return static_cast<IfNode*>(elseBranch.get());
    }
    return nullptr;
}

Result IfNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    IfNode* current = this;
    // What the link reached gives; every enclosing link then makes its checks,
    // which replace that result by theirs.
    const auto handUp = [&](Result result) { return current == this ? result : stoppedResult(localScope); };
    while (true) {
        // This link's entry check has passed: its evaluate made it.
        if (current != this) {
            // Later links are reached by this loop and not through evaluate, so their trace and
            // stop check are made here.
            ErrorReporting::Debug::print(current->getName());
            if (current->mustStop(localScope)) {
                return current->stoppedResult(localScope);
            }
        }
        if (!current->condition) {
            return handUp(current->fail(errorFactory().failedToCompare(current->token, current->getName())));
        }
        bool truth = false;
        // The return value tells whether the condition gave a truth at all; the truth itself
        // arrives in the last argument, so a false condition is no error.
        if (!current->condition->workTruth(globalScope, localScope, truth)) {
            return handUp(current->fail(errorFactory().failedToCompare(current->token, current->getName())));
        }
        if (truth) {
            if (!current->thenBranch) {
                return handUp(current->failInvalidExpression());
            }
            // The branch's own result is dropped; what the if gives comes from stoppedResult.
            current->thenBranch->evaluate(globalScope, localScope, Use::Value);
            return current->stoppedResult(localScope);
        }
        if (!current->elseBranch) {
            return handUp({});
        }
        IfNode* next = current->elseIf();
        // An else branch that is not an IfNode is the final else and ends the chain.
        if (!next) {
            current->elseBranch->evaluate(globalScope, localScope, Use::Value);
            return current->stoppedResult(localScope);
        }
        current = next;
    }
}

std::string IfNode::toString() const
{
    std::string text;
    // Counts the else braces still open, which are closed together at the end: a chain with
    // conditions a and b and a final else opens two and prints if (a){x}else{if (b){y}else{z}}.
    std::size_t openElses = 0;
    const IfNode* current = this;
    while (current) {
        text += "if (";
        if (current->condition) {
            text += current->condition->toString();
        }
        text += "){";
        if (current->thenBranch) {
            text += current->thenBranch->toString();
        }
        text += "}";
        if (!current->elseBranch) {
            break;
        }
        text += "else{";
        ++openElses;
        const IfNode* next = current->elseIf();
        if (!next) {
            text += current->elseBranch->toString();
        }
        current = next;
    }
    text.append(openElses, '}');
    return text;
}

} // namespace OrvoInterpreter::Nodes
