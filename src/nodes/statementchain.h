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
    // Gives exactly what the nested executions of the links would give.
    static Node::VariablePointer execute(Node& start, const Node::ScopePointer& globalScope,
                                         const Node::ScopePointer& localScope);
    // The same where the result goes unused: a block's result is often the
    // return value, which need not be copied out only to be dropped.
    static void executeForEffect(Node& start, const Node::ScopePointer& globalScope,
                                 const Node::ScopePointer& localScope);
    static std::string toString(const Node& start);
    // Unlinks the chain behind a link being destroyed, one link at a time.
    static void release(Node::NodePointer rest);

private:
    template <bool giveResult>
    static Node::VariablePointer run(Node& start, const Node::ScopePointer& globalScope,
                                     const Node::ScopePointer& localScope);
};

} // namespace OrvoInterpreter::Nodes
