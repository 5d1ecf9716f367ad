// TextNode: a text literal; its value is built once, with the tree, and the same
// object is handed out on every execution.
#pragma once

#include <string>

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class TextNode final : public Node {
public:
    TextNode(std::shared_ptr<Passable> passable, const TokenPointer& token, const std::string& text);

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return TEXT_NODE; }
    Leaf leaf() const override { return {nullptr, &value}; }

    const VariablePointer& getValue() const { return value.object; }

private:
    Literal value;
};

} // namespace OrvoInterpreter::Nodes
