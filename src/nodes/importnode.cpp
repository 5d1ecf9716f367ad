/*
 * Runs another script in the caller's scopes: the single argument gives a path, the file is
 * tokenized and parsed, and the resulting tree is evaluated at once.
 */
#include "nodes/importnode.h"

#include <fstream>
#include <utility>

#include "errorreporting/errorfactory.h"
#include "functions/functions.h"
#include "nodes/orvocodenodefactory.h"
#include "parser/parser.h"
#include "tokens/filetokenmanager.h"
#include "tokens/scanner.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

ImportNode::ImportNode(std::shared_ptr<Passable> passable, TokenPointer token, const std::string&,
                       std::shared_ptr<Functions::FunctionManager> functions, std::vector<NodePointer> arguments)
    : Node("Import", std::move(passable), std::move(token)), functions(std::move(functions)),
      arguments(std::move(arguments))
{
    // With this off, evaluate goes straight to work even when an error is already recorded.
    checksOnEntry = false;
}

// No trace and no entry check: the imported file runs in a parser and run
// context of its own, whose errors are never printed.
Result ImportNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use)
{
    // A wrong argument count or a null argument gives the empty result and records no error.
    if (arguments.size() != 1 || !arguments.front()) {
        return {};
    }
    const VariablePointer pathValue = arguments.front()->execute(globalScope, localScope);
    if (!pathValue) {
        return {};
    }
    const std::string path = pathValue->toString();
    // The temporary stream only tests that the file opens; it is closed again before the file is
    // tokenized.
    if (!std::ifstream(path).is_open()) {
        return fail(errorFactory().cannotReadFile(token, "Import", path));
    }
    const auto manager = std::make_shared<Tokens::FileTokenManager>(path);
    auto tokens = std::make_shared<Tokens::Scanner>()->tokenize(manager);
    // The parser shares this node's function manager instead of getting a new one.
    Parser parser(std::move(tokens), std::make_shared<OrvoCodeNodeFactory>(), false, functions);
    const NodePointer root = parser.parse();
    if (!root) {
        return {};
    }
    return root->evaluate(globalScope, localScope, use);
}

} // namespace OrvoInterpreter::Nodes
