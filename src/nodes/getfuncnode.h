// GetFuncNode: a call name(arguments); the function is looked up by name each
// time the call runs and receives the argument nodes unevaluated.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "functions/function.h"
#include "functions/functions.h"
#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class GetFuncNode final : public Node {
public:
    GetFuncNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string functionName,
                const std::shared_ptr<Functions::FunctionManager>& functions, std::vector<NodePointer> arguments);

    VariablePointer execute(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    std::string toString() const override;
    int getType() const override { return GET_FUNC_NODE; }

    // What execute gives once its entry check has passed. Inline: a call of
    // its own would cost each call of a user-defined function one more level.
    VariablePointer callFunction(const ScopePointer& globalScope, const ScopePointer& localScope)
    {
        // The run's parser holds the table for the whole run, so one that has
        // not expired stays for the call.
        if (!functions.expired()) {
            if (const auto& function = table->get(functionName, lookup)) {
                return function->execute(token, globalScope, localScope, arguments);
            }
        }
        return failNotDeclared();
    }

    bool executeNumber(const ScopePointer& globalScope, const ScopePointer& localScope, double& out,
                       VariablePointer& value) override;
    // What executeNumber gives once its entry check has passed.
    bool callNumber(const ScopePointer& globalScope, const ScopePointer& localScope, double& out,
                    VariablePointer& value)
    {
        if (!functions.expired()) {
            if (const auto& function = table->get(functionName, lookup)) {
                return function->executeNumber(token, globalScope, localScope, arguments, out, value);
            }
        }
        value = failNotDeclared();
        return false;
    }

    const std::string& getFunctionName() const { return functionName; }
    // The function a call now would reach, or null.
    Functions::Function* target()
    {
        return functions.expired() ? nullptr : table->get(functionName, lookup).get();
    }
    const std::vector<NodePointer>& getArguments() const { return arguments; }

private:
    VariablePointer failNotDeclared() const;

    std::string functionName;
    // Not owned: the table holds the user-defined functions, whose bodies hold
    // call nodes, so a shared pointer here would keep a run's whole tree and
    // table alive forever. A table that is gone finds no function.
    std::weak_ptr<Functions::FunctionManager> functions;
    // The same table, for calls while it lives: asking whether it expired costs
    // a load, where locking the weak pointer costs an atomic exchange per call.
    Functions::FunctionManager* table;
    std::vector<NodePointer> arguments;
    // Spares the hashing of the name while the table stays as it is.
    Functions::FunctionManager::Lookup lookup;
};

} // namespace OrvoInterpreter::Nodes
