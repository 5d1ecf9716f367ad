// GetVarNode: reads a variable, local scope first; it gives the stored object itself.
#pragma once

#include <string>

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class GetVarNode final : public Node {
public:
    GetVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName);

    VariablePointer execute(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    std::string toString() const override { return variableName; }
    int getType() const override { return GET_VAR_NODE; }

    const std::string& getVariableName() const { return variableName; }

private:
    std::string variableName;
    // Spare the hashing of the name while the scopes keep their entries.
    Variables::VariableManager::Lookup localLookup;
    Variables::VariableManager::Lookup globalLookup;
};

} // namespace OrvoInterpreter::Nodes
