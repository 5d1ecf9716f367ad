// Leaf: where a leaf of the tree keeps what its evaluation reads: a variable read's
// place, or a number literal's object. A parent node learns it from its child when it
// is built, so that its inline fast test can read an operand's value without
// evaluating the child.
//
// The invariant every such test keeps: a leaf's evaluation is its entry check and
// then this read, and it changes nothing. A parent whose own entry check has just
// passed, and that has run nothing since but such reads, would see the child pass
// its entry check too; so reading the leaf here gives exactly what evaluating the
// child would give, wherever the read succeeds. Where it does not, the parent takes
// its general path and evaluates the child.
#pragma once

#include <string_view>

#include "variables/doublevariable.h"
#include "variables/stringvariable.h"
#include "variables/variable.h"
#include "variables/variableplace.h"

namespace OrvoInterpreter::Nodes {

struct Leaf {
    const Variables::VariablePlace* place = nullptr;
    // A number or text literal's own value object.
    const Variables::Variable* literal = nullptr;

    // The plain number the leaf's evaluation would give a caller that reads its
    // value; false where it gives anything else.
    bool number(const Variables::VariablePlace::ScopePointer& globalScope,
                const Variables::VariablePlace::ScopePointer& localScope, double& out) const
    {
        if (place) {
            return place->peekNumber(globalScope, localScope, out);
        }
        return numberOf(literal, out);
    }
    // The text a text literal's evaluation would give, read now; false for any
    // other leaf.
    bool text(std::string_view& out) const
    {
        if (!literal || !Variables::StringVariable::isPlain(*literal)) {
            return false;
        }
        out = static_cast<const Variables::StringVariable&>(*literal).bytes();
        return true;
    }
    // A literal's number: its own value object, which a reference to it may have
    // changed since it was built, read now.
    static bool numberOf(const Variables::Variable* literal, double& out)
    {
        if (!literal || !Variables::DoubleVariable::isPlain(*literal)) {
            return false;
        }
        out = static_cast<const Variables::DoubleVariable&>(*literal).getDoubleValue();
        return true;
    }
};

// What an index leaf gives as a table's key: its number, or a text literal's text.
struct LeafKey {
    double number = 0.0;
    std::string_view text;
    bool isText = false;

    bool read(const Leaf& leaf, const Variables::VariablePlace::ScopePointer& globalScope,
              const Variables::VariablePlace::ScopePointer& localScope)
    {
        if (leaf.number(globalScope, localScope, number)) {
            isText = false;
            return true;
        }
        isText = leaf.text(text);
        return isText;
    }
};

} // namespace OrvoInterpreter::Nodes
