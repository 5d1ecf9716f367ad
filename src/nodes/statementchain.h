// StatementChain: walks the right-nested chains of RunNode and WhileNode links
// in a loop, so that a block of any length runs, prints and is released
// without one level of recursion per statement.
#pragma once

#include <memory>
#include <string>

#include "nodes/node.h"
#include "nodes/runnode.h"

namespace OrvoInterpreter::Nodes {

class StatementChain {
public:
    // Gives exactly what the nested evaluations of the links would give, from
    // the work of start, whose entry check has passed.
    static Result evaluate(Node& start, const Node::ScopePointer& globalScope, const Node::ScopePointer& localScope);
    // The statements of one link in turn; false where the run must stop after one
    // of them, with the link's stoppedResult to give. checked tells whether the
    // last one made the checks that the next link's entry check would repeat.
    static bool runStatements(RunNode& link, const Node::ScopePointer& globalScope,
                              const Node::ScopePointer& localScope, bool& checked)
    {
        const Node::NodePointer* statement = link.statements.data();
        const Node::NodePointer* const end = statement + link.statements.size();
        // An absent statement runs nothing, and the link after it makes the
        // entry check that no statement's own checks stood in for.
        while (true) {
            checked = *statement != nullptr;
            if (checked) {
                (*statement)->work(globalScope, localScope, Use::Value);
                if (link.mustStop(localScope)) {
                    return false;
                }
            }
            if (++statement == end) {
                return true;
            }
            ErrorReporting::Debug::print(link.getName());
            if (!checked && link.mustStop(localScope)) {
                return false;
            }
        }
    }
    static std::string toString(const Node& start);
    // Unlinks the chain behind a link being destroyed, one link at a time.
    static void release(Node::NodePointer rest);

};

} // namespace OrvoInterpreter::Nodes
