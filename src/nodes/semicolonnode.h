// SemicolonNode: the formatter's wrapper around a statement that ends with ";".
#pragma once

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class SemicolonNode final : public Node {
public:
    SemicolonNode(std::shared_ptr<Passable> passable, NodePointer statement);

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return SEMICOLON_NODE; }

    const NodePointer& getStatement() const { return statement; }

private:
    NodePointer statement;
};

} // namespace OrvoInterpreter::Nodes
