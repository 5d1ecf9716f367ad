#include "nodes/statementchain.h"

#include <utility>

#include "errorreporting/debug.h"
#include "nodes/nodetype.h"
#include "nodes/runnode.h"
#include "nodes/whilenode.h"

namespace OrvoInterpreter::Nodes {

namespace {

bool isChainLink(const Node& node)
{
    const int type = node.getType();
    return type == RUN_NODE || type == WHILE_NODE;
}

} // namespace

Result StatementChain::evaluate(Node& start, const Node::ScopePointer& globalScope,
                                const Node::ScopePointer& localScope)
{
    // Once a RunNode encloses the current link, the checks it makes after its
    // rest decide the result that the whole chain hands up.
    bool enclosed = false;
    Node* current = &start;
    while (true) {
        const int type = current->getType();
        if (type != RUN_NODE && type != WHILE_NODE) {
            Result result = current->evaluate(globalScope, localScope, Use::Value);
            return enclosed ? current->stoppedResult(localScope) : result;
        }
        // The start's entry check has passed: its evaluate made it.
        if (current != &start) {
            ErrorReporting::Debug::print(current->getName());
            if (current->mustStop(localScope)) {
                return current->stoppedResult(localScope);
            }
        }
        Node* next = nullptr;
        if (type == RUN_NODE) {
            // A run of statements: once a statement's own checks have passed, the
            // next link's entry check would ask the same again with nothing run
            // in between, so the links follow each other here without it.
            auto* link = static_cast<RunNode*>(current);
            while (true) {
                // Each statement is a link whose rest is the next one.
                enclosed = enclosed || link->statements.size() > 1;
                bool checked = true;
                if (!runStatements(*link, globalScope, localScope, checked)) {
                    return link->stoppedResult(localScope);
                }
                if (!link->rest) {
                    return {};
                }
                enclosed = true;
                next = link->rest.get();
                if (!checked || !link->restIsRun) {
                    break;
                }
                link = static_cast<RunNode*>(next);
                ErrorReporting::Debug::print(link->getName());
            }
        } else {
            auto& loop = static_cast<WhileNode&>(*current);
            Result result;
            if (!loop.runLoop(globalScope, localScope, result)) {
                return result;
            }
            if (!loop.rest) {
                return enclosed ? loop.stoppedResult(localScope) : Result{};
            }
            next = loop.rest.get();
        }
        current = next;
    }
}

std::string StatementChain::toString(const Node& start)
{
    std::string text;
    const Node* current = &start;
    while (current) {
        if (current->getType() == RUN_NODE) {
            const auto& link = static_cast<const RunNode&>(*current);
            for (const Node::NodePointer& statement : link.statements) {
                if (statement) {
                    text += statement->toString();
                }
            }
            current = link.rest.get();
        } else if (current->getType() == WHILE_NODE) {
            const auto& loop = static_cast<const WhileNode&>(*current);
            loop.appendHead(text);
            current = loop.rest.get();
        } else {
            text += current->toString();
            current = nullptr;
        }
    }
    return text;
}

void StatementChain::release(Node::NodePointer rest)
{
    // Only a link owned by nothing else is destroyed here; taking its rest out
    // first leaves its own destructor nothing to recurse into.
    while (rest && rest.use_count() == 1 && isChainLink(*rest)) {
        Node::NodePointer next;
        if (rest->getType() == RUN_NODE) {
            next = std::move(static_cast<RunNode&>(*rest).rest);
        } else {
            next = std::move(static_cast<WhileNode&>(*rest).rest);
        }
        rest = std::move(next);
    }
}

} // namespace OrvoInterpreter::Nodes
