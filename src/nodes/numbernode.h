// NumberNode: a number literal; its value is built once, with the tree, and its
// object, made the first time one is needed, is the same on every execution.
#pragma once

#include <memory>
#include <string>

#include "nodes/node.h"
#include "nodes/nodetype.h"
#include "variables/doublevariable.h"

namespace OrvoInterpreter::Nodes {

class NumberNode final : public Node {
public:
    NumberNode(std::shared_ptr<Passable> passable, const TokenPointer& token, const std::string& text);

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return NUMBER_NODE; }
    Leaf leaf() const override { return {nullptr, &value}; }

    // The literal's own value object, made when first asked for.
    const VariablePointer& getValue() const;
    // The number the literal's evaluation would give a caller that reads its
    // value; false where it gives anything else.
    bool number(double& out) const { return Leaf::numberOf(&value, out); }

private:
    // The literal as the script wrote it, for the formatter. Most literals are
    // short integers, whose number text gives them back: for those none is kept.
    struct Source {
        std::string written;
        bool quoted;
    };
    static bool numberTextGivesBack(const std::string& text);

    // Made on demand (see Literal); nothing of the node changes but that.
    mutable Literal value;
    std::unique_ptr<const Source> source;
};

} // namespace OrvoInterpreter::Nodes
