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

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return GET_FUNC_NODE; }

    const std::string& getFunctionName() const { return functionName; }
    // The function a call now would reach, or null.
    Functions::Function* target() const
    {
        return functions.expired() ? nullptr : table->get(functionName, lookup).get();
    }
    const std::vector<NodePointer>& getArguments() const { return arguments; }

private:
    Result failNotDeclared() const;

    // The one shared copy of the name (see VariableNames).
    const std::string& functionName;
    // Not owned: the table holds the user-defined functions, whose bodies hold
    // call nodes, so a shared pointer here would keep a run's whole tree and
    // table alive forever. A table that is gone finds no function.
    std::weak_ptr<Functions::FunctionManager> functions;
    // The same table, for calls while it lives: asking whether it expired costs
    // a load, where locking the weak pointer costs an atomic exchange per call.
    Functions::FunctionManager* table;
    std::vector<NodePointer> arguments;
    // Where the arguments that are leaves keep what they read, for the function,
    // one for each argument; none without arguments.
    std::unique_ptr<Leaf[]> argumentLeaves;
    // Spares the hashing of the name while the table stays as it is.
    mutable Functions::FunctionManager::Lookup lookup;
};

} // namespace OrvoInterpreter::Nodes
