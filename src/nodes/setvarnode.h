// SetVarNode: the assignment; it never declares, changes a number in place and otherwise stores a copy.
#pragma once

#include <string>

#include "nodes/node.h"
#include "nodes/nodetype.h"
#include "variables/callslots.h"

namespace OrvoInterpreter::Nodes {

class SetVarNode final : public Node {
public:
    SetVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName, NodePointer value);

    VariablePointer execute(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    // An assignment gives no value, so a statement skips only the empty result.
    void executeForEffect(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    std::string toString() const override;
    int getType() const override { return SET_VAR_NODE; }
    void placeInFrame(Variables::FrameLayout& frame) override;

    const std::string& getVariableName() const { return variableName; }
    const NodePointer& getValue() const { return value; }

private:
    // The work after the entry check.
    void assign(const ScopePointer& globalScope, const ScopePointer& localScope);
    // Where the variable assigned to lives: a call's slot, or a table with
    // the lookup for the name there.
    struct Place {
        Variables::CallSlots::Slot* slot = nullptr;
        Variables::CallSlots* slots = nullptr;
        Variables::VariableManager* owner = nullptr;
        Variables::VariableManager::Lookup* lookup = nullptr;
    };
    // The variable assigned to, local scope first, and its place; the empty
    // pointer when neither scope has the name.
    Variables::Variable* findTarget(const ScopePointer& globalScope, const ScopePointer& localScope, Place& place)
    {
        if (slot != noSlot) {
            Variables::CallSlots::Slot& local = localScope->slot(slot);
            if (Variables::CallSlots::holds(local)) {
                place.slot = &local;
                place.slots = &localScope->getSlots();
                return localScope->getSlots().value(local, passable).get();
            }
        } else {
            place.owner = localScope->getVariableManager().get();
            place.lookup = &localLookup;
            if (Variables::Variable* const local = place.owner->get(variableName, localLookup).get()) {
                return local;
            }
        }
        place.owner = globalScope->getVariableManager().get();
        place.lookup = &globalLookup;
        return place.owner->get(variableName, globalLookup).get();
    }
    // Stores value in place of the variable's value.
    void replace(const Place& place, VariablePointer value);

    std::string variableName;
    NodePointer value;
    // Spare the hashing of the name while the scopes keep their entries.
    Variables::VariableManager::Lookup localLookup;
    Variables::VariableManager::Lookup globalLookup;
    // The name's slot in the calls of the function whose body holds the node.
    static constexpr std::size_t noSlot = ~std::size_t{0};
    std::size_t slot = noSlot;
};

} // namespace OrvoInterpreter::Nodes
