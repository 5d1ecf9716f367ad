// GetVarNode: reads a variable, local scope first; it gives the stored object itself.
#pragma once

#include <string>

#include "nodes/node.h"
#include "nodes/nodetype.h"
#include "variables/variableplace.h"

namespace OrvoInterpreter::Nodes {

class GetVarNode final : public Node {
public:
    GetVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName);

    VariablePointer execute(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    std::string toString() const override;
    int getType() const override { return GET_VAR_NODE; }
    void placeInFrame(Variables::FrameLayout& frame) override { place.placeInFrame(frame); }
    bool peekNumber(const ScopePointer& globalScope, const ScopePointer& localScope, double& out, int) override
    {
        return place.peekNumber(globalScope, localScope, out);
    }
    bool peekPlain(const ScopePointer& globalScope, const ScopePointer& localScope, double& out)
    {
        return place.peekNumber(globalScope, localScope, out);
    }
    // What execute gives once its entry check has passed.
    VariablePointer readValue(const ScopePointer& globalScope, const ScopePointer& localScope)
    {
        if (const auto& found = find(globalScope, localScope)) {
            return found;
        }
        return failUndeclared();
    }
    VariablePointer valueForReturn(const ScopePointer& globalScope, const ScopePointer& localScope)
    {
        return readValue(globalScope, localScope);
    }
    // The object execute would give once its entry check has passed, or the
    // empty pointer where execute would record that the name is not declared.
    const VariablePointer& find(const ScopePointer& globalScope, const ScopePointer& localScope)
    {
        return place.read(globalScope, localScope, passable);
    }
    // For increments and decrements of a variable operand.
    static bool stepVariable(const NodePointer& operand, const ScopePointer& globalScope,
                             const ScopePointer& localScope, double step, double& out)
    {
        return operand && operand->getType() == GET_VAR_NODE &&
               static_cast<GetVarNode&>(*operand).place.step(globalScope, localScope, step, out);
    }

    const std::string& getVariableName() const { return place.name(); }
    // The slot of the name in the calls of the function whose body holds the
    // node; false outside function definitions.
    bool frameSlot(std::size_t& index) const
    {
        index = place.slotIndex();
        return place.inFrame();
    }
    const Variables::VariablePlace& getPlace() const { return place; }

private:
    VariablePointer failUndeclared() const;

    Variables::VariablePlace place;
};

} // namespace OrvoInterpreter::Nodes
