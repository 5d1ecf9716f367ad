/*
 * Runs a call by finding the function in the table by name and passing it the argument nodes
 * together with one leaf slot for each. Nothing is evaluated here before the function takes over,
 * and a call that finds no function ends in an error.
 */
#include "nodes/getfuncnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "functions/function.h"
#include "functions/functions.h"
#include "nodes/literalvalue.h"
#include "variables/variablenames.h"

namespace OrvoInterpreter::Nodes {

// The functionName member is a reference, so it has to bind to the interned copy; the parameter is
// gone once construction ends.
GetFuncNode::GetFuncNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string functionName,
                         const std::shared_ptr<Functions::FunctionManager>& functions,
                         std::vector<NodePointer> arguments)
    : Node("GetFuncNode", std::move(passable), std::move(token)),
      functionName(Variables::VariableNames::intern(functionName)), functions(functions), table(functions.get()),
      arguments(std::move(arguments))
{
    if (this->arguments.empty()) {
        // The leaf array stays null here, and work then passes that null pointer along with the
        // empty argument list.
        return;
    }
    argumentLeaves = std::make_unique<Leaf[]>(this->arguments.size());
    for (std::size_t index = 0; index < this->arguments.size(); ++index) {
        const NodePointer& argument = this->arguments[index];
        // A null argument still gets an empty Leaf, so slot and argument share the same index.
        argumentLeaves[index] = argument ? argument->leaf() : Leaf{};
    }
}

Result GetFuncNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    // The run's parser holds the table for the whole run, so one that has not
    // expired stays for the call.
    if (!functions.expired()) {
        if (const auto& function = table->get(functionName, lookup)) {
            return function->call(token, globalScope, localScope, arguments, argumentLeaves.get());
        }
    }
    // Reached both when the table has expired and when it has no function of that name.
    return failNotDeclared();
}

Result GetFuncNode::failNotDeclared() const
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
