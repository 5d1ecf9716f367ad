#include "nodes/runnode.h"

#include <utility>

#include "nodes/statementchain.h"

namespace OrvoInterpreter::Nodes {

RunNode::RunNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer first, NodePointer rest)
    : Node("RunNode", std::move(passable), std::move(token)), first(std::move(first)), rest(std::move(rest))
{
    restIsRun = this->rest && this->rest->getType() == RUN_NODE;
}

RunNode::~RunNode()
{
    StatementChain::release(std::move(rest));
}

Result RunNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    return StatementChain::evaluate(*this, globalScope, localScope);
}

std::string RunNode::toString() const
{
    return StatementChain::toString(*this);
}

} // namespace OrvoInterpreter::Nodes
