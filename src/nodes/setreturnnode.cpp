#include "nodes/setreturnnode.h"

#include <typeinfo>
#include <utility>

#include "errorreporting/debug.h"
#include "nodes/getfuncnode.h"
#include "nodes/getvarnode.h"

namespace OrvoInterpreter::Nodes {

SetReturnNode::SetReturnNode(std::shared_ptr<Passable> passable, NodePointer value)
    : Node("SetReturnNode", std::move(passable), nullptr), value(std::move(value))
{
}

inline Node::VariablePointer SetReturnNode::returnedValue(const ScopePointer& globalScope,
                                                          const ScopePointer& localScope)
{
    // A variable's or a call's own entry check would repeat the one just
    // made; both classes are final, so the type alone tells them.
    Node& node = *value;
    if (&typeid(node) == &typeid(GetVarNode)) {
        return static_cast<GetVarNode&>(node).valueForReturn(globalScope, localScope);
    }
    if (&typeid(node) == &typeid(GetFuncNode)) {
        return static_cast<GetFuncNode&>(node).callFunction(globalScope, localScope);
    }
    return node.execute(globalScope, localScope);
}

inline void SetReturnNode::storeReturn(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    // A variable or a call gives an object that may carry a name, which a later
    // error quoting the return value shows, so it is stored itself; only the
    // new numbers of operations can be stored as bare numbers.
    Node& node = *value;
    if (!localScope->wantsNumber() || &typeid(node) == &typeid(GetVarNode) ||
        &typeid(node) == &typeid(GetFuncNode)) {
        localScope->setReturnValue(returnedValue(globalScope, localScope));
        return;
    }
    double number = 0.0;
    VariablePointer result;
    if (node.executeNumber(globalScope, localScope, number, result)) {
        localScope->setReturnNumber(number, passable);
    } else {
        localScope->setReturnValue(std::move(result));
    }
}

Node::VariablePointer SetReturnNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    if (!value) {
        return emptyResult;
    }
    // The value object itself is stored, not a copy.
    storeReturn(globalScope, localScope);
    return localScope->getReturnValue();
}

void SetReturnNode::executeForEffect(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope) || !value) {
        return;
    }
    storeReturn(globalScope, localScope);
}

std::string SetReturnNode::toString() const
{
    // Without a value it prints as written, which parses back to this node.
    if (!value) {
        return "return";
    }
    return "return " + value->toString();
}

} // namespace OrvoInterpreter::Nodes
