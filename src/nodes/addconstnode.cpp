#include "nodes/addconstnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "variables/constantvariable.h"
#include "variables/framelayout.h"
#include "variables/variables.h"

namespace OrvoInterpreter::Nodes {

AddConstNode::AddConstNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName,
                           NodePointer value)
    : Node("AddConstNode", std::move(passable), std::move(token)), variableName(std::move(variableName)),
      value(std::move(value))
{
}

Node::VariablePointer AddConstNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    // The local name is tested before the value is evaluated, the global one after.
    if (existsLocally(localScope)) {
        return fail(errorFactory().constantDeclared(token, variableName));
    }
    const VariablePointer newValue = value ? value->execute(globalScope, localScope) : VariablePointer{};
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    if (!newValue) {
        return failInvalidExpression();
    }
    if (globalScope->getVariableManager()->exists(variableName)) {
        return fail(errorFactory().constantDeclared(token, variableName));
    }
    VariablePointer copy = newValue->clone(token);
    // A constant must wrap a value; a copy that failed is refused like a taken name.
    if (!copy || !addLocally(localScope, std::make_shared<Variables::ConstantVariable>(passable, std::move(copy)))) {
        return fail(errorFactory().constantDeclared(token, variableName));
    }
    return emptyResult;
}

void AddConstNode::placeInFrame(Variables::FrameLayout& frame)
{
    slot = frame.slotOf(variableName);
}

bool AddConstNode::existsLocally(const ScopePointer& localScope) const
{
    if (slot != noSlot) {
        return Variables::CallSlots::holds(localScope->slot(slot));
    }
    return localScope->getVariableManager()->exists(variableName) != nullptr;
}

// What the table's addVariable does: refused for a name that holds a value.
bool AddConstNode::addLocally(const ScopePointer& localScope, VariablePointer constant) const
{
    if (slot == noSlot) {
        return localScope->getVariableManager()->addVariable(variableName, std::move(constant));
    }
    Variables::CallSlots::Slot& local = localScope->slot(slot);
    if (Variables::CallSlots::holds(local)) {
        return false;
    }
    constant->setName(variableName);
    localScope->getSlots().store(local, std::move(constant));
    return true;
}

std::string AddConstNode::toString() const
{
    // Without a value it prints as written, which parses back to this node.
    if (!value) {
        return "const " + variableName;
    }
    return "const " + variableName + "=" + value->toString();
}

} // namespace OrvoInterpreter::Nodes
