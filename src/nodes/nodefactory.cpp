/*
 * Turns a list of statements into a chain of run nodes, calling the virtual CreateRunNode for each
 * one.
 */
#include "nodes/nodefactory.h"

#include <utility>

namespace OrvoInterpreter::Nodes {

NodeFactory::NodePointer NodeFactory::CreateStatementRun(const PassablePointer& passable, const TokenPointer& token,
                                                         NodeList statements, NodePointer rest)
{
    // Goes from the back, as each node needs its rest first: for a, b it makes (b, rest), then (a,
    // that node).
    for (auto statement = statements.rbegin(); statement != statements.rend(); ++statement) {
        rest = CreateRunNode(passable, token, std::move(*statement), std::move(rest));
    }
    return rest;
}

} // namespace OrvoInterpreter::Nodes
