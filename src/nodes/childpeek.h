// ChildPeek: a child node's number as operators peek at their leaves, with no
// virtual call for the commonest children, a variable or a number literal.
#pragma once

#include <typeinfo>

#include "nodes/getvarnode.h"
#include "nodes/numbernode.h"

namespace OrvoInterpreter::Nodes {

class ChildPeek {
public:
    static bool number(Node& child, const Node::ScopePointer& globalScope, const Node::ScopePointer& localScope,
                       double& out, int depth)
    {
        if (&typeid(child) == &typeid(GetVarNode)) {
            return static_cast<GetVarNode&>(child).peekPlain(globalScope, localScope, out);
        }
        if (&typeid(child) == &typeid(NumberNode)) {
            return static_cast<NumberNode&>(child).peekPlain(out);
        }
        return child.peekNumber(globalScope, localScope, out, depth);
    }
};

} // namespace OrvoInterpreter::Nodes
