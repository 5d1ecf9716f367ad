#include "nodes/getfuncnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "functions/function.h"
#include "functions/functions.h"
#include "nodes/literalvalue.h"

namespace OrvoInterpreter::Nodes {

GetFuncNode::GetFuncNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string functionName,
                         const std::shared_ptr<Functions::FunctionManager>& functions,
                         std::vector<NodePointer> arguments)
    : Node("GetFuncNode", std::move(passable), std::move(token)), functionName(std::move(functionName)),
      functions(functions), table(functions.get()), arguments(std::move(arguments))
{
}

Node::VariablePointer GetFuncNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    return callFunction(globalScope, localScope);
}

bool GetFuncNode::executeNumber(const ScopePointer& globalScope, const ScopePointer& localScope, double& out,
                                VariablePointer& value)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        value = stoppedResult(localScope);
        return false;
    }
    return callNumber(globalScope, localScope, out, value);
}

Node::VariablePointer GetFuncNode::failNotDeclared() const
{
    return fail(errorFactory().functionNotDeclared(token, functionName));
}

std::string GetFuncNode::toString() const
{
    std::string text = LiteralValue::name(functionName) + "(";
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (!arguments[index]) {
            continue;
        }
        text += arguments[index]->toString();
        if (index + 1 < arguments.size()) {
            text += ",";
        }
    }
    return text + ")";
}

} // namespace OrvoInterpreter::Nodes
