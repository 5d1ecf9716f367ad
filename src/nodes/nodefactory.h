// NodeFactory: the interface through which the parser creates every node, so
// that it never names a node class itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace OrvoInterpreter {
// Declared only, as are the types below: a shared_ptr or a plain pointer to a type needs no
// definition of it here, so including this header brings in no token, scope or node header.
class Passable;
}

namespace OrvoInterpreter::Tokens {
class Token;
}

namespace OrvoInterpreter::Variables {
class Scope;
}

namespace OrvoInterpreter::Functions {
class FunctionManager;
}

namespace OrvoInterpreter::Nodes {

class Node;
// Named here by plain pointer alone; its definition is needed where nodes are made in it.
class NodeArena;

// An abstract interface: a language supplies the Create operations, while CreateStatementRun has a
// default built on CreateRunNode. The memory a node goes to is not an argument but state of the
// factory, set for a time through Building. A NodePointer may therefore own nothing: a node made
// in an arena lives only as long as the arena, however many copies of its pointer are held.
class NodeFactory {
public:
    using NodePointer = std::shared_ptr<Node>;
    using NodeList = std::vector<std::shared_ptr<Node>>;
    using PassablePointer = std::shared_ptr<Passable>;
    using TokenPointer = std::shared_ptr<Tokens::Token>;

    // Virtual, so that deleting a language's factory through this base runs its own destructor
    // too.
    virtual ~NodeFactory() = default;

    // Where the nodes made while it lasts live: a parse builds its tree into its
    // own arena, and gives the factory back as it found it, so that a parse run
    // inside another one, with the same factory, builds into its own. Without
    // one, each node owns its memory.
    class Building {
    public:
        // outer takes the arena in force before the body replaces it. When a parse with arena A
        // starts another with arena B, tree goes from null to A, to B, back to A and at last to
        // null. A null arena may be given as well: the nodes made meanwhile then own their memory,
        // even inside a parse that has an arena.
        Building(NodeFactory& factory, NodeArena* arena) : factory(factory), outer(factory.tree)
        {
            factory.tree = arena;
        }
        // Runs when an exception leaves the parse as well, so a failed parse does not leave its
        // arena set in the factory. Buildings on one factory must end in the reverse order of
        // their making, as local objects do; otherwise one would put back an arena that is no
        // longer the right one.
        ~Building() { factory.tree = outer; }
        // A copy would put outer back a second time, perhaps while another Building is in force.
        Building(const Building&) = delete;
        Building& operator=(const Building&) = delete;

    private:
        // Not kept alive by this reference: the factory must outlast the Building, whose
        // destructor writes to it.
        NodeFactory& factory;
        // Null when no arena was in force before, as for an outermost parse. Not owned.
        NodeArena* outer;
    };

    // The operations share a shape: passable, then a token that gives the place in the source
    // (semicolon and return nodes take none), then the node's own parts. Child nodes come by
    // value, so that a caller done with a subtree can move it in. They must exist before their
    // parent, so a tree is built from its leaves upward.
    virtual NodePointer CreateAddNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                      NodePointer right) = 0;
    virtual NodePointer CreateAddVarNode(const PassablePointer& passable, const TokenPointer& token,
                                         std::string variableName, NodePointer value) = 0;
    virtual NodePointer CreateAddConstNode(const PassablePointer& passable, const TokenPointer& token,
                                           std::string constantName, NodePointer value) = 0;
    virtual NodePointer CreateArrayGetNode(const PassablePointer& passable, const TokenPointer& token, NodePointer base,
                                           NodePointer index) = 0;
    // Takes a list where CreateArrayGetNode takes a single index, so one node can carry several.
    virtual NodePointer CreateArraySetNode(const PassablePointer& passable, const TokenPointer& token, NodePointer base,
                                           NodeList indexes, NodePointer value) = 0;
    virtual NodePointer CreateBitwiseComplementNode(const PassablePointer& passable, const TokenPointer& token,
                                                    NodePointer operand) = 0;
    virtual NodePointer CreateBitwiseAndNode(const PassablePointer& passable, const TokenPointer& token,
                                             NodePointer left, NodePointer right) = 0;
    virtual NodePointer CreateBitwiseOrNode(const PassablePointer& passable, const TokenPointer& token,
                                            NodePointer left, NodePointer right) = 0;
    virtual NodePointer CreateBitwiseXORNode(const PassablePointer& passable, const TokenPointer& token,
                                             NodePointer left, NodePointer right) = 0;
    virtual NodePointer CreateBracketNode(const PassablePointer& passable, const TokenPointer& token,
                                          NodePointer operand) = 0;
    virtual NodePointer CreateDecrementNode(const PassablePointer& passable, const TokenPointer& token,
                                            NodePointer operand) = 0;
    virtual NodePointer CreateDivNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                      NodePointer right) = 0;
    // Three parts have the same pointer type, so the compiler does not notice when target, value
    // and resultNode are given in a wrong order.
    virtual NodePointer CreateEqualNode(const PassablePointer& passable, const TokenPointer& token, NodePointer target,
                                        NodePointer value, NodePointer resultNode,
                                        std::shared_ptr<Variables::Scope> scope) = 0;
    virtual NodePointer CreateGetFuncNode(const PassablePointer& passable, const TokenPointer& token,
                                          std::string functionName,
                                          std::shared_ptr<Functions::FunctionManager> functions,
                                          NodeList arguments) = 0;
    virtual NodePointer CreateGetVarNode(const PassablePointer& passable, const TokenPointer& token,
                                         std::string variableName) = 0;
    virtual NodePointer CreateIfAndNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                        NodePointer right) = 0;
    virtual NodePointer CreateIfEqualNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                          NodePointer right) = 0;
    // Here too position alone tells the condition from the two branches.
    virtual NodePointer CreateIfNode(const PassablePointer& passable, const TokenPointer& token, NodePointer condition,
                                     NodePointer thenBranch, NodePointer elseBranch) = 0;
    virtual NodePointer CreateIfNotEqualNode(const PassablePointer& passable, const TokenPointer& token,
                                             NodePointer left, NodePointer right) = 0;
    virtual NodePointer CreateIfOrNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                       NodePointer right) = 0;
    virtual NodePointer CreateIfOverNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                         NodePointer right) = 0;
    virtual NodePointer CreateIfOverOrEqualNode(const PassablePointer& passable, const TokenPointer& token,
                                                NodePointer left, NodePointer right) = 0;
    virtual NodePointer CreateIfUnderNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                          NodePointer right) = 0;
    virtual NodePointer CreateIfUnderOrEqualNode(const PassablePointer& passable, const TokenPointer& token,
                                                 NodePointer left, NodePointer right) = 0;
    virtual NodePointer CreateIncrementNode(const PassablePointer& passable, const TokenPointer& token,
                                            NodePointer operand) = 0;
    virtual NodePointer CreateModNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                      NodePointer right) = 0;
    virtual NodePointer CreateMulNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                      NodePointer right) = 0;
    // text is only borrowed for the call: a node that needs it later copies it, as NumberNode does
    // with a literal such as 007, which its number 7 would not give back. The token should be the
    // literal's own, as its type tells a quoted number from a plain one.
    virtual NodePointer CreateNumberNode(const PassablePointer& passable, const TokenPointer& token,
                                         const std::string& text) = 0;
    // A run is a chain: first is one statement, and rest the node for what follows it.
    virtual NodePointer CreateRunNode(const PassablePointer& passable, const TokenPointer& token, NodePointer first,
                                      NodePointer rest) = 0;
    // A run of statements, each followed by the next and the last by rest; by
    // default one RunNode each.
    virtual NodePointer CreateStatementRun(const PassablePointer& passable, const TokenPointer& token,
                                           NodeList statements, NodePointer rest);
    virtual NodePointer CreateSemicolonNode(const PassablePointer& passable, NodePointer statement) = 0;
    virtual NodePointer CreateSetReturnNode(const PassablePointer& passable, NodePointer value) = 0;
    virtual NodePointer CreateSetVarNode(const PassablePointer& passable, const TokenPointer& token,
                                         std::string variableName, NodePointer value) = 0;
    virtual NodePointer CreateSubNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                      NodePointer right) = 0;
    virtual NodePointer CreateTextNode(const PassablePointer& passable, const TokenPointer& token,
                                       const std::string& text) = 0;
    virtual NodePointer CreateUnaryMinusNode(const PassablePointer& passable, const TokenPointer& token,
                                             NodePointer operand) = 0;
    virtual NodePointer CreateUnaryNotNode(const PassablePointer& passable, const TokenPointer& token,
                                           NodePointer operand) = 0;
    // The loop node takes a rest of its own, as a run node does, besides its condition and body.
    virtual NodePointer CreateWhileNode(const PassablePointer& passable, const TokenPointer& token,
                                        NodePointer condition, NodePointer body, NodePointer rest) = 0;
    virtual NodePointer CreateLeftShiftNode(const PassablePointer& passable, const TokenPointer& token,
                                            NodePointer left, NodePointer right) = 0;
    virtual NodePointer CreateRightShiftNode(const PassablePointer& passable, const TokenPointer& token,
                                             NodePointer left, NodePointer right) = 0;

protected:
    // Null while no arena is in force. Not owned: whoever set it through Building keeps the arena
    // alive until that Building ends.
    NodeArena* tree = nullptr;
};

} // namespace OrvoInterpreter::Nodes
