// AddVarNode: the let declaration; it always declares in the local scope and stores a copy.
#pragma once

#include <string>

#include "nodes/node.h"
#include "nodes/nodetype.h"
#include "variables/variables.h"

namespace OrvoInterpreter::Nodes {

class AddVarNode final : public Node {
public:
    AddVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName, NodePointer value);

    VariablePointer execute(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    std::string toString() const override;
    int getType() const override { return ADD_VAR_NODE; }

    const std::string& getVariableName() const { return variableName; }
    const NodePointer& getValue() const { return value; }

private:
    std::string variableName;
    NodePointer value;
    // Spares the hashing of the name while the local scope keeps its entries:
    // a let in a loop or in a function's body runs again and again.
    Variables::VariableManager::Lookup localLookup;
};

} // namespace OrvoInterpreter::Nodes
