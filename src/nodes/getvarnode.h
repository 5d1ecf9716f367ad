// GetVarNode: reads a variable, local scope first; it gives the stored object itself.
#pragma once

#include <string>
#include <typeinfo>

#include "nodes/node.h"
#include "nodes/nodetype.h"
#include "variables/callslots.h"
#include "variables/doublevariable.h"
#include "variables/variables.h"

namespace OrvoInterpreter::Nodes {

class GetVarNode final : public Node {
public:
    GetVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName);

    VariablePointer execute(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    std::string toString() const override;
    int getType() const override { return GET_VAR_NODE; }
    void placeInFrame(Variables::FrameLayout& frame) override;
    bool peekNumber(const ScopePointer& globalScope, const ScopePointer& localScope, double& out, int) override
    {
        return peekPlain(globalScope, localScope, out);
    }
    // What peekNumber does, for callers that know the node's kind. A
    // parameter bound as a number is read without making its object.
    [[gnu::always_inline]] bool peekPlain(const ScopePointer& globalScope, const ScopePointer& localScope,
                                          double& out)
    {
        if (slot != noSlot) {
            const Variables::CallSlots::Slot& local = localScope->slot(slot);
            if (local.waits) {
                out = local.number;
                return true;
            }
        } else if (const Variables::VariableManager& local = *localScope->getVariableManager();
                   local.knows(localLookup)) {
            if (const auto& value = local.known(localLookup)) {
                return peekFound(*value, out);
            }
        }
        return peekFurther(globalScope, localScope, out);
    }
    // What execute gives once its entry check has passed.
    VariablePointer readValue(const ScopePointer& globalScope, const ScopePointer& localScope)
    {
        if (const auto& found = find(globalScope, localScope)) {
            return found;
        }
        return failUndeclared();
    }
    // What a return of the variable stores, once the return's entry check has
    // passed: readValue, but a parameter bound as a number is taken out of the
    // call's scope, where nothing reads it any more, instead of being shared.
    VariablePointer valueForReturn(const ScopePointer& globalScope, const ScopePointer& localScope)
    {
        if (slot != noSlot) {
            Variables::CallSlots::Slot& local = localScope->slot(slot);
            if (local.waits) {
                return localScope->getSlots().take(local, passable);
            }
            return readValue(globalScope, localScope);
        }
        return readValue(globalScope, localScope);
    }
    // The object execute would give once its entry check has passed, or the
    // empty pointer where execute would record that the name is not declared.
    const VariablePointer& find(const ScopePointer& globalScope, const ScopePointer& localScope)
    {
        // While both kept answers hold, nothing is left to search; the rest is
        // out of line, so that what stays inline needs no registers saved.
        // A number waiting in the local entry is made an object there.
        if (slot != noSlot) {
            Variables::CallSlots::Slot& local = localScope->slot(slot);
            if (Variables::CallSlots::holds(local)) {
                return localScope->getSlots().value(local, passable);
            }
            return globalScope->getVariableManager()->get(variableName, globalLookup);
        }
        const Variables::VariableManager& local = *localScope->getVariableManager();
        if (local.knows(localLookup)) {
            if (const auto& value = local.known(localLookup)) {
                return value;
            }
            const Variables::VariableManager& global = *globalScope->getVariableManager();
            if (global.knows(globalLookup)) {
                return global.known(globalLookup);
            }
        }
        return search(globalScope, localScope);
    }
    // For the increment and decrement of a variable holding a plain number: adds
    // step to it in place, as its own increment or decrement would, and gives the
    // new value in out; false, changing nothing, for anything else.
    bool stepNumber(const ScopePointer& globalScope, const ScopePointer& localScope, double step, double& out)
    {
        // No object exists yet that a holder could see change.
        if (slot != noSlot && localScope->slot(slot).waits) {
            double& number = localScope->slot(slot).number;
            number += step;
            out = number;
            return true;
        }
        const auto& found = find(globalScope, localScope);
        if (!found || !Variables::DoubleVariable::isPlain(*found)) {
            return false;
        }
        auto& number = static_cast<Variables::DoubleVariable&>(*found);
        out = number.getDoubleValue() + step;
        number.setValue(out);
        return true;
    }
    // The same for an operand node that may be a variable, as increments hold.
    // The class is final, so its type alone tells a variable, with no call.
    static bool stepVariable(const NodePointer& operand, const ScopePointer& globalScope,
                             const ScopePointer& localScope, double step, double& out)
    {
        if (!operand) {
            return false;
        }
        Node& node = *operand;
        return &typeid(node) == &typeid(GetVarNode) &&
               static_cast<GetVarNode&>(node).stepNumber(globalScope, localScope, step, out);
    }

    const std::string& getVariableName() const { return variableName; }
    // The slot of the name in the calls of the function whose body holds the
    // node; false outside function definitions.
    bool frameSlot(std::size_t& index) const
    {
        index = slot;
        return slot != noSlot;
    }

private:
    // The rest of peekPlain, out of line.
    bool peekFurther(const ScopePointer& globalScope, const ScopePointer& localScope, double& out);
    static bool peekFound(const Variables::Variable& found, double& out)
    {
        if (!Variables::DoubleVariable::isPlain(found)) {
            return false;
        }
        out = static_cast<const Variables::DoubleVariable&>(found).getDoubleValue();
        return true;
    }
    VariablePointer failUndeclared() const;
    // What find gives, looked up afresh where a kept answer no longer holds.
    const VariablePointer& search(const ScopePointer& globalScope, const ScopePointer& localScope);

    std::string variableName;
    // Spare the hashing of the name while the scopes keep their entries.
    Variables::VariableManager::Lookup localLookup;
    Variables::VariableManager::Lookup globalLookup;
    // The name's slot in the calls of the function whose body holds the node;
    // noSlot outside function definitions, where the local scope has a table.
    static constexpr std::size_t noSlot = ~std::size_t{0};
    std::size_t slot = noSlot;
};

} // namespace OrvoInterpreter::Nodes
