// ChildPeek: a child node's number as operators peek at their leaves, with no
// virtual call for the commonest children, a variable or a number literal.
#pragma once

#include <typeinfo>

#include "nodes/arraygetnode.h"
#include "nodes/getvarnode.h"
#include "nodes/numbernode.h"
#include "variables/hashtablevariable.h"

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
    // The table a variable or an element read would give, found without
    // running anything; null for anything else.
    static Variables::HashTableVariable* table(Node& child, const Node::ScopePointer& globalScope,
                                               const Node::ScopePointer& localScope)
    {
        Variables::Variable* value = nullptr;
        if (&typeid(child) == &typeid(GetVarNode)) {
            value = static_cast<GetVarNode&>(child).find(globalScope, localScope).get();
        } else if (&typeid(child) == &typeid(ArrayGetNode)) {
            value = static_cast<ArrayGetNode&>(child).peekElement(globalScope, localScope);
        }
        return value && Variables::HashTableVariable::isPlain(*value) ? static_cast<Variables::HashTableVariable*>(value)
                                                                      : nullptr;
    }
};

} // namespace OrvoInterpreter::Nodes
