#include "nodes/whilenode.h"

#include <utility>

#include "errorreporting/errorfactory.h"
#include "nodes/statementchain.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

WhileNode::WhileNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer condition, NodePointer body,
                     NodePointer rest)
    : Node("WhileNode", std::move(passable), std::move(token)), condition(std::move(condition)),
      body(std::move(body)), rest(std::move(rest))
{
}

WhileNode::~WhileNode()
{
    StatementChain::release(std::move(rest));
}

Node::VariablePointer WhileNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    return StatementChain::execute(*this, globalScope, localScope);
}

void WhileNode::executeForEffect(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    StatementChain::executeForEffect(*this, globalScope, localScope);
}

std::string WhileNode::toString() const
{
    return StatementChain::toString(*this);
}

bool WhileNode::runLoop(const ScopePointer& globalScope, const ScopePointer& localScope, VariablePointer& result)
{
    if (!condition) {
        result = fail(errorFactory().failedToCompare(token, nodeName));
        return false;
    }
    bool truth = false;
    // A peeked condition was read after the same checks as the entry check's,
    // with nothing run since, so the entry check is left out then.
    bool checked = false;
    if (!evaluateCondition(globalScope, localScope, truth, checked, result)) {
        return false;
    }
    while (truth) {
        if (!checked && mustStop(localScope)) {
            result = stoppedResult(localScope);
            return false;
        }
        if (!body) {
            result = failInvalidExpression();
            return false;
        }
        body->executeForEffect(globalScope, localScope);
        // No check before the condition: after a failing body it yields no
        // value, which adds this loop's own error line after the body's.
        if (!evaluateCondition(globalScope, localScope, truth, checked, result)) {
            return false;
        }
    }
    return true;
}

inline bool WhileNode::evaluateCondition(const ScopePointer& globalScope, const ScopePointer& localScope, bool& truth,
                                         bool& peeked, VariablePointer& result)
{
    // Peeking needs the entry check that execute would make; the loop does not
    // always make one before its condition.
    double number = 0.0;
    peeked = mayPeek(localScope) && condition->peekNumber(globalScope, localScope, number, 0);
    if (peeked) {
        truth = number != 0.0;
        return true;
    }
    const VariablePointer value = condition->execute(globalScope, localScope);
    if (!value) {
        result = failInvalidExpression();
        return false;
    }
    truth = value->toBool();
    return true;
}

void WhileNode::appendHead(std::string& text) const
{
    text += "while (";
    if (condition) {
        text += condition->toString();
    }
    text += "){";
    if (body) {
        text += body->toString();
    }
    text += "}";
}

} // namespace OrvoInterpreter::Nodes
