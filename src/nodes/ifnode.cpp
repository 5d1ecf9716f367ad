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
    if (this->condition && BinaryOperatorNode::isBinaryOperator(this->condition->getType())) {
        operatorCondition = static_cast<BinaryOperatorNode*>(this->condition.get());
    }
}

IfNode::~IfNode()
{
    NodePointer link = std::move(elseBranch);
    while (link && link.use_count() == 1 && link->getType() == IF_NODE) {
        NodePointer next = std::move(static_cast<IfNode&>(*link).elseBranch);
        link = std::move(next);
    }
}

IfNode* IfNode::elseIf() const
{
    if (elseBranch && elseBranch->getType() == IF_NODE) {
        return static_cast<IfNode*>(elseBranch.get());
    }
    return nullptr;
}

Node::VariablePointer IfNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    return run<true>(globalScope, localScope);
}

void IfNode::executeForEffect(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    run<false>(globalScope, localScope);
}

template <bool giveResult>
inline Node::VariablePointer IfNode::run(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    IfNode* current = this;
    // What the link reached gives; every enclosing link then makes its checks,
    // which replace that result by theirs.
    const auto handUp = [&](VariablePointer result) {
        return current == this ? result : stoppedResult(localScope);
    };
    // The result after the checks of the link reached, unless nobody wants it.
    const auto stopped = [&] { return giveResult ? current->stoppedResult(localScope) : VariablePointer{}; };
    while (true) {
        ErrorReporting::Debug::print(current->getName());
        if (current->mustStop(localScope)) {
            return stopped();
        }
        if (!current->condition) {
            return handUp(current->fail(errorFactory().failedToCompare(current->token, current->nodeName)));
        }
        // A number condition is read without making its value's object.
        double number = 0.0;
        bool truth = false;
        const bool peeked = current->operatorCondition
                                ? current->operatorCondition->peekNumber(globalScope, localScope, number, 0)
                                : current->condition->peekNumber(globalScope, localScope, number, 0);
        if (peeked) {
            truth = number != 0.0;
        } else if (VariablePointer value;
                   current->condition->executeNumber(globalScope, localScope, number, value)) {
            truth = number != 0.0;
        } else {
            if (!value) {
                return handUp(current->fail(errorFactory().failedToCompare(current->token, current->nodeName)));
            }
            truth = value->toBool();
        }
        if (truth) {
            if (!current->thenBranch) {
                return handUp(current->failInvalidExpression());
            }
            current->thenBranch->executeForEffect(globalScope, localScope);
            return stopped();
        }
        if (!current->elseBranch) {
            return handUp(emptyResult);
        }
        IfNode* next = current->elseIf();
        if (!next) {
            current->elseBranch->executeForEffect(globalScope, localScope);
            return stopped();
        }
        current = next;
    }
}

std::string IfNode::toString() const
{
    std::string text;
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
