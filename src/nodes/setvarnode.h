// SetVarNode: the assignment; it never declares, changes a number in place and otherwise stores a copy.
#pragma once

#include <string>

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class SetVarNode final : public Node {
public:
    SetVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName, NodePointer value);

    VariablePointer execute(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    // An assignment gives no value, so a statement skips only the empty result.
    void executeForEffect(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    std::string toString() const override;
    int getType() const override { return SET_VAR_NODE; }

    const std::string& getVariableName() const { return variableName; }
    const NodePointer& getValue() const { return value; }

private:
    // The work after the entry check.
    void assign(const ScopePointer& globalScope, const ScopePointer& localScope);
    // The variable assigned to, local scope first, and the table that holds it
    // with the lookup for it there; the empty pointer when neither scope has the name.
    Variables::Variable* findTarget(const ScopePointer& globalScope, const ScopePointer& localScope,
                                    Variables::VariableManager*& owner, Variables::VariableManager::Lookup*& lookup)
    {
        owner = localScope->getVariableManager().get();
        lookup = &localLookup;
        if (Variables::Variable* const local = owner->get(variableName, localLookup).get()) {
            return local;
        }
        owner = globalScope->getVariableManager().get();
        lookup = &globalLookup;
        return owner->get(variableName, globalLookup).get();
    }

    std::string variableName;
    NodePointer value;
    // Spare the hashing of the name while the scopes keep their entries.
    Variables::VariableManager::Lookup localLookup;
    Variables::VariableManager::Lookup globalLookup;
};

} // namespace OrvoInterpreter::Nodes
