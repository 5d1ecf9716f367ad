#include "nodes/semicolonnode.h"

#include <utility>

#include "errorreporting/debug.h"

namespace OrvoInterpreter::Nodes {

SemicolonNode::SemicolonNode(std::shared_ptr<Passable> passable, NodePointer statement)
    : Node("SemicolonNode", std::move(passable), nullptr), statement(std::move(statement))
{
    // It makes its checks itself.
    checksOnEntry = false;
}

Result SemicolonNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use)
{
    // Only the error count: a stored return value is left to the statement's own entry check.
    if (hasErrors() || !statement) {
        return {};
    }
    return statement->evaluate(globalScope, localScope, use);
}

std::string SemicolonNode::toString() const
{
    if (!statement) {
        return {};
    }
    if (statement->getType() == SEMICOLON_NODE) {
        return statement->toString();
    }
    return statement->toString() + ";";
}

} // namespace OrvoInterpreter::Nodes
