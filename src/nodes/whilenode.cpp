/*
 * Runs a while loop as one link of a statement chain: work enters StatementChain::evaluate, which
 * calls back runLoop and then moves on to rest itself. runLoop offers the loop to number code
 * first and otherwise alternates condition and body through the nodes; when it returns false,
 * result already holds what to hand up.
 */
#include "nodes/whilenode.h"

#include <utility>

#include "errorreporting/errorfactory.h"
#include "functions/numberbody.h"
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
    // Left to the member's own destruction, a long block would recurse once per following link.
    StatementChain::release(std::move(rest));
}

Result WhileNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    return StatementChain::evaluate(*this, globalScope, localScope);
}

std::string WhileNode::toString() const
{
    return StatementChain::toString(*this);
}

bool WhileNode::runLoop(const ScopePointer& globalScope, const ScopePointer& localScope, Result& result)
{
    if (!condition) {
        result = fail(errorFactory().failedToCompare(token, getName()));
        return false;
    }
    // Tried before the condition is evaluated, so that falling back to the nodes does not evaluate
    // it twice.
    if (runNumberLoop(globalScope, localScope)) {
        return true;
    }
    bool truth = false;
    if (!evaluateCondition(globalScope, localScope, truth, result)) {
        return false;
    }
    while (truth) {
        // Evaluating the condition may itself have called for a stop, and then the body must not
        // run.
        if (mustStop(localScope)) {
            result = stoppedResult(localScope);
            return false;
        }
        // A missing body fails only once the condition is true; with a false one the loop ends
        // normally.
        if (!body) {
            result = failInvalidExpression();
            return false;
        }
        body->work(globalScope, localScope, Use::Value);
        // No check before the condition: after a failing body it yields no
        // value, which adds this loop's own error line after the body's.
        if (!evaluateCondition(globalScope, localScope, truth, result)) {
            return false;
        }
    }
    return true;
}

bool WhileNode::runNumberLoop(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    // The flag remembers a null outcome too, so compileLoop is called once per node, while the
    // compiled loop is offered each run.
    if (!numberLoopTried) {
        numberLoopTried = true;
        numberLoop = Functions::NumberBody::compileLoop(*this);
    }
    return numberLoop && numberLoop->runLoop(passable, globalScope, localScope);
}

inline bool WhileNode::evaluateCondition(const ScopePointer& globalScope, const ScopePointer& localScope, bool& truth,
                                         Result& result)
{
    if (!condition->evaluateTruth(globalScope, localScope, truth)) {
        result = failInvalidExpression();
        return false;
    }
    return true;
}

void WhileNode::appendHead(std::string& text) const
{
    // rest stays out because StatementChain::toString appends it after this head.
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
