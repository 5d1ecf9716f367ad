// ImportNode: runs another script file in the importing scopes. Nothing in
// the running program builds one: an import(...) statement is parsed and
// dropped, so the class stays unused.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Functions {
class FunctionManager;
}

namespace OrvoInterpreter::Nodes {

class ImportNode final : public Node {
public:
    // The text is not kept.
    ImportNode(std::shared_ptr<Passable> passable, TokenPointer token, const std::string& text,
               std::shared_ptr<Functions::FunctionManager> functions, std::vector<NodePointer> arguments);

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override { return ""; }
    int getType() const override { return IMPORT_NODE; }

private:
    std::shared_ptr<Functions::FunctionManager> functions;
    std::vector<NodePointer> arguments;
};

} // namespace OrvoInterpreter::Nodes
