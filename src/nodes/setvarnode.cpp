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
    : Node("SetVarNode", std::move(passable), std::move(token)), place(variableName),
      value(std::move(value))
{
}

Result SetVarNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    // No check after the value: an error in it still lets the assignment run.
    Result newValue = value ? value->work(globalScope, localScope, Use::Value) : Result{};
    // The inline test: a plain number assigned to a variable that holds a plain
    // number changes that number in place, as the last step of assign would.
    if (double number = 0.0; newValue.plainNumber(number) && place.storeNumber(globalScope, localScope, number)) {
        return {};
    }
    assign(std::move(newValue), globalScope, localScope);
    return {};
}

void SetVarNode::assign(Result newValue, const ScopePointer& globalScope, const ScopePointer& localScope)
{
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
    if (newValue.empty()) {
        place.replace(found, globalScope, localScope, nullptr);
        return;
    }
    VariablePointer object = std::move(newValue).toObject(passable);
    if (target->isRef()) {
        target->setValue(object->clone(token));
        return;
    }
    // A number assigned to a number changes the stored object in place, so
    // every holder of that object sees the new value.
    if (target->getType() == Types::VarType::DOUBLE && object->getType() == Types::VarType::DOUBLE) {
        target->setValue(object->toDouble());
        return;
    }
    place.replace(found, globalScope, localScope, Variables::Variable::storedCopy(std::move(object), token));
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
