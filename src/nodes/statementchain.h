// StatementChain: walks the right-nested chains of RunNode and WhileNode links
// in a loop, so that a block of any length runs, prints and is released
// without one level of recursion per statement.
#pragma once

#include <memory>
#include <string>

#include "nodes/node.h"

namespace OrvoInterpreter::Nodes {

class StatementChain {
public:
    // Gives exactly what the nested evaluations of the links would give, from
    // the work of start, whose entry check has passed.
    static Result evaluate(Node& start, const Node::ScopePointer& globalScope, const Node::ScopePointer& localScope);
    static std::string toString(const Node& start);
    // Unlinks the chain behind a link being destroyed, one link at a time.
    static void release(Node::NodePointer rest);

};

} // namespace OrvoInterpreter::Nodes
