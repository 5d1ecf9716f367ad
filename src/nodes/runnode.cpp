/*
 * Runs a block's statements in order through StatementChain, which also prints and releases them.
 * Without a rest, work runs its own list directly; with one, the chain evaluates this node and
 * what follows.
 */
#include "nodes/runnode.h"

#include <utility>

#include "nodes/statementchain.h"

namespace OrvoInterpreter::Nodes {

RunNode::RunNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer first, NodePointer rest)
    : RunNode(std::move(passable), std::move(token), std::vector<NodePointer>{std::move(first)}, std::move(rest))
{
}

RunNode::RunNode(std::shared_ptr<Passable> passable, TokenPointer token, std::vector<NodePointer> statements,
                 NodePointer rest)
    : Node("RunNode", std::move(passable), std::move(token)), statements(std::move(statements)), rest(std::move(rest))
{
    // An empty list gets one null entry, so the list always has a first element.
    if (this->statements.empty()) {
        this->statements.emplace_back();
    }
    // Reads the member, because the parameter rest was moved from above.
    restIsRun = this->rest && this->rest->getType() == RUN_NODE;
}

RunNode::~RunNode()
{
    // Handing rest over avoids nested destructor calls, one stack level for each link of a long
    // chain.
    StatementChain::release(std::move(rest));
}

Result RunNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    // A block without a rest is its statements alone: the chain would run them
    // and give nothing more than their end.
    if (!rest) {
        bool checked = true;
        // A run that reaches its end gives an empty result; a stopped one takes its result from
        // the local scope.
        return StatementChain::runStatements(*this, globalScope, localScope, checked) ? Result{}
                                                                                      : stoppedResult(localScope);
    }
    return StatementChain::evaluate(*this, globalScope, localScope);
}

std::string RunNode::toString() const
{
    return StatementChain::toString(*this);
}

} // namespace OrvoInterpreter::Nodes
