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

#include <cstdint>
#include <memory>
#include <string_view>

#include "variables/doublevariable.h"
#include "variables/stringvariable.h"
#include "variables/variable.h"
#include "variables/variableplace.h"

namespace OrvoInterpreter::Nodes {

// What a number or text literal's node keeps of its value: the value object, or,
// for a number literal whose object nothing has asked for yet, its number alone.
// Once made, the object holds the literal's value, which a reference to it may
// change: a big script's literals mostly never need one.
struct Literal {
    std::shared_ptr<Variables::Variable> object;
    double number = 0.0;
    // While set, object is null and number is the value.
    bool numberOnly = false;
};

class Leaf {
public:
    Leaf() = default;
    // At most one of the two.
    Leaf(const Variables::VariablePlace* place, const Literal* literal)
        : bits(place ? reinterpret_cast<std::uintptr_t>(place) : reinterpret_cast<std::uintptr_t>(literal) | literalTag)
    {
    }

    const Variables::VariablePlace* place() const
    {
        return bits & literalTag ? nullptr : reinterpret_cast<const Variables::VariablePlace*>(bits);
    }
    const Literal* literal() const
    {
        return bits & literalTag ? reinterpret_cast<const Literal*>(bits & ~literalTag) : nullptr;
    }

    // The plain number the leaf's evaluation would give a caller that reads its
    // value; false where it gives anything else.
    bool number(const Variables::VariablePlace::ScopePointer& globalScope,
                const Variables::VariablePlace::ScopePointer& localScope, double& out) const
    {
        if (!(bits & literalTag)) {
            return place()->peekNumber(globalScope, localScope, out);
        }
        return numberOf(literal(), out);
    }
    // The text a text literal's evaluation would give, read now; false for any
    // other leaf.
    bool text(std::string_view& out) const
    {
        const Literal* const value = literal();
        const Variables::Variable* object = value ? value->object.get() : nullptr;
        if (!object || !Variables::StringVariable::isPlain(*object)) {
            return false;
        }
        out = static_cast<const Variables::StringVariable&>(*object).bytes();
        return true;
    }
    // A literal's number: its number while it has no object, otherwise its own
    // value object, which a reference to it may have changed since, read now.
    static bool numberOf(const Literal* literal, double& out)
    {
        if (!literal) {
            return false;
        }
        if (literal->numberOnly) {
            out = literal->number;
            return true;
        }
        const Variables::Variable* object = literal->object.get();
        if (!object || !Variables::DoubleVariable::isPlain(*object)) {
            return false;
        }
        out = static_cast<const Variables::DoubleVariable&>(*object).getDoubleValue();
        return true;
    }

private:
    // A leaf is one word, as each operator keeps two: the place's address, or the
    // literal's with its lowest bit set, which both kinds' alignment leaves free.
    // No leaf at all is the literal tag alone, so that a place is read after one test.
    static constexpr std::uintptr_t literalTag = 1;
    static_assert(alignof(Variables::VariablePlace) > literalTag && alignof(Literal) > literalTag);
    std::uintptr_t bits = literalTag;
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
