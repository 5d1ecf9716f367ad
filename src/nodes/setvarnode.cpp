#include "nodes/setvarnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "variables/doublevariable.h"
#include "variables/framelayout.h"
#include "variables/variables.h"

namespace OrvoInterpreter::Nodes {

SetVarNode::SetVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName,
                       NodePointer value)
    : Node("SetVarNode", std::move(passable), std::move(token)), place(std::move(variableName)),
      value(std::move(value))
{
}

Node::VariablePointer SetVarNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    assign(globalScope, localScope);
    return emptyResult;
}

void SetVarNode::executeForEffect(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (!mustStop(localScope)) {
        assign(globalScope, localScope);
    }
}

void SetVarNode::assign(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    // A number stored into a variable holding a plain number: the common step of
    // a loop, done without making the value's object.
    double number = 0.0;
    if (value && value->peekNumber(globalScope, localScope, number, 0) &&
        place.storeNumber(globalScope, localScope, number)) {
        return;
    }
    // No check after the value: an error in it still lets the decision below run.
    VariablePointer newValue = value ? value->execute(globalScope, localScope) : VariablePointer{};

    const Variables::VariablePlace::Found found = place.find(globalScope, localScope, passable);
    Variables::Variable* const target = found.value;
    // An assignment never declares.
    if (!target) {
        return;
    }
    // The entry is replaced only as the last step, so target stays valid until then.
    if (target->isConst()) {
        fail(errorFactory().cannotChangeConstant(token, place.name()));
        return;
    }
    if (!newValue) {
        place.replace(found, globalScope, localScope, nullptr);
        return;
    }
    if (target->isRef()) {
        target->setValue(newValue->clone(token));
        return;
    }
    // A number assigned to a number changes the stored object in place, so
    // every holder of that object sees the new value.
    if (target->getType() == Types::VarType::DOUBLE && newValue->getType() == Types::VarType::DOUBLE) {
        target->setValue(newValue->toDouble());
        return;
    }
    place.replace(found, globalScope, localScope, Variables::Variable::storedCopy(std::move(newValue), token));
}

std::string SetVarNode::toString() const
{
    // Without a value it prints as written, which parses back to this node.
    if (!value) {
        return place.name();
    }
    return place.name() + "=" + value->toString();
}

} // namespace OrvoInterpreter::Nodes
