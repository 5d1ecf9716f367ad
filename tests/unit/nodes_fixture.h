// Shared set-up of the node and function tests: one run with its global
// scope, makers for small trees, a probe node that records when it runs, and
// the printed lines of the errors recorded so far.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "errorreporting/error.h"
#include "errorreporting/errors.h"
#include "errorreporting/stacktracemanager.h"
#include "nodes/getvarnode.h"
#include "nodes/node.h"
#include "nodes/numbernode.h"
#include "nodes/runnode.h"
#include "nodes/textnode.h"
#include "passable.h"
#include "tokens/lineinfo.h"
#include "tokens/token.h"
#include "variables/doublevariable.h"
#include "variables/framelayout.h"
#include "variables/hashtablevariable.h"
#include "variables/scope.h"
#include "variables/stringvariable.h"
#include "variables/variables.h"

namespace NodesTesting {

using namespace OrvoInterpreter;
using Nodes::Node;
using NodePointer = std::shared_ptr<Node>;
using VariablePointer = std::shared_ptr<Variables::Variable>;
using ScopePointer = std::shared_ptr<Variables::Scope>;
using TokenPointer = std::shared_ptr<Tokens::Token>;

// A leaf whose behaviour each test scripts; it counts its executions.
class ProbeNode final : public Node {
public:
    using Behaviour = std::function<VariablePointer(const ScopePointer& globalScope, const ScopePointer& localScope)>;

    ProbeNode(std::shared_ptr<Passable> passable, Behaviour behaviour, std::string text)
        : Node("ProbeNode", std::move(passable), nullptr), behaviour(std::move(behaviour)), text(std::move(text))
    {
        // Counts every run, even one that its check would stop.
        checksOnEntry = false;
    }

    Variables::Result work(const ScopePointer& globalScope, const ScopePointer& localScope,
                               Variables::Use) override
    {
        ++runs;
        return behaviour ? behaviour(globalScope, localScope) : nullptr;
    }
    std::string toString() const override { return text; }
    int getType() const override { return 99; }

    int runs = 0;

private:
    Behaviour behaviour;
    std::string text;
};

class NodesTest : public ::testing::Test {
protected:
    Variables::FrameLayout* frame = nullptr;
    std::shared_ptr<Passable> passable = std::make_shared<Passable>();
    ScopePointer global = std::make_shared<Variables::Scope>("Global scope", passable, true);
    // Every node gets a token on this line, so error lines end in " at line number 7".
    TokenPointer token = tokenAt(7);

    static TokenPointer tokenAt(long long line)
    {
        return std::make_shared<Tokens::Token>("x", Types::TokenType::WORD,
                                               std::make_shared<Tokens::LineInfo>("", line, 0));
    }

    // While a function's body is made, the nodes made are placed in the slots of its
    // calls, as the parser places them.
    template <typename NodeClass, typename... Arguments>
    NodePointer make(Arguments&&... arguments) const
    {
        NodePointer node = std::make_shared<NodeClass>(passable, token, std::forward<Arguments>(arguments)...);
        if (frame) {
            node->placeInFrame(*frame);
        }
        return node;
    }
    NodePointer placedIn(Variables::FrameLayout& layout, const std::function<NodePointer()>& makeNodes)
    {
        frame = &layout;
        NodePointer made = makeNodes();
        frame = nullptr;
        return made;
    }
    NodePointer number(const std::string& text) const { return make<Nodes::NumberNode>(text); }
    NodePointer text(const std::string& content) const { return make<Nodes::TextNode>(content); }
    NodePointer variable(const std::string& name) const { return make<Nodes::GetVarNode>(name); }
    NodePointer chain(const std::vector<NodePointer>& statements) const
    {
        NodePointer rest;
        for (auto statement = statements.rbegin(); statement != statements.rend(); ++statement) {
            rest = make<Nodes::RunNode>(*statement, rest);
        }
        return rest;
    }
    std::shared_ptr<ProbeNode> probe(ProbeNode::Behaviour behaviour = nullptr, std::string probeText = "p") const
    {
        return std::make_shared<ProbeNode>(passable, std::move(behaviour), std::move(probeText));
    }
    // A probe that gives a fixed value.
    std::shared_ptr<ProbeNode> giving(VariablePointer value, std::string probeText = "p") const
    {
        return probe([value](const ScopePointer&, const ScopePointer&) { return value; }, std::move(probeText));
    }
    // A probe that fails the way a node does: one recorded error, no value.
    std::shared_ptr<ProbeNode> failing(const std::string& detail = "probe failed") const
    {
        return probe([this, detail](const ScopePointer&, const ScopePointer&) {
            passable->getErrorManager()->add(detail);
            return VariablePointer{};
        });
    }

    VariablePointer newNumber(double value) const { return std::make_shared<Variables::DoubleVariable>(passable, value); }
    VariablePointer newText(const std::string& value) const
    {
        return std::make_shared<Variables::StringVariable>(passable, value);
    }
    std::shared_ptr<Variables::HashTableVariable> newTable() const
    {
        return std::make_shared<Variables::HashTableVariable>(passable);
    }
    void declare(const std::string& name, VariablePointer value, const ScopePointer& scope = nullptr) const
    {
        (scope ? scope : global)->getVariableManager()->addVariable(name, std::move(value));
    }
    const VariablePointer& lookUp(const std::string& name, const ScopePointer& scope = nullptr) const
    {
        return (scope ? scope : global)->getVariableManager()->get(name);
    }

    VariablePointer run(const NodePointer& node) const { return node->execute(global, global); }

    std::vector<std::string> messages() const
    {
        std::vector<std::string> lines;
        for (const auto& error : passable->getErrorManager()->get()) {
            lines.push_back(error->getMessage());
        }
        return lines;
    }
    std::vector<std::string> traces() const
    {
        std::vector<std::string> lines;
        auto& stack = *passable->getStackTraceManager();
        std::vector<std::string> reversed;
        while (!stack.isEmpty()) {
            reversed.push_back(stack.top()->toString());
            stack.pop();
        }
        // Printed in push order: the innermost call first.
        lines.assign(reversed.rbegin(), reversed.rend());
        return lines;
    }
};

} // namespace NodesTesting
