// OrvoCodeNodeFactory: the node factory of OrvoCode; each Create operation builds
// its node class from exactly the arguments given, checking nothing.
#pragma once

#include "nodes/nodefactory.h"

namespace OrvoInterpreter::Nodes {

// Turns parsed parts into nodes from the bottom up: operands, branches and rests are taken by
// value as nodes already made, so a child has to exist before the operation for its parent is
// called. The operations pass the shared passable along, and most also take the token that the
// node will name in its errors. One piece of state lasts between calls, lineToken, which lets
// located give the nodes of a line one common token; which token that is depends on the order of
// the calls.
class OrvoCodeNodeFactory final : public NodeFactory {
public:
    // SetVarNode casts a value whose type is ADD_NODE straight to BinaryOperatorNode, so the class
    // made here must derive from it as long as it reports that type.
    NodePointer CreateAddNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                              NodePointer right) override;
    NodePointer CreateAddVarNode(const PassablePointer& passable, const TokenPointer& token, std::string variableName,
                                 NodePointer value) override;
    NodePointer CreateAddConstNode(const PassablePointer& passable, const TokenPointer& token, std::string constantName,
                                   NodePointer value) override;
    NodePointer CreateArrayGetNode(const PassablePointer& passable, const TokenPointer& token, NodePointer base,
                                   NodePointer index) override;
    // Takes the indexes as one list for a single node, where CreateArrayGetNode takes one index
    // for each node.
    NodePointer CreateArraySetNode(const PassablePointer& passable, const TokenPointer& token, NodePointer base,
                                   NodeList indexes, NodePointer value) override;
    NodePointer CreateBitwiseComplementNode(const PassablePointer& passable, const TokenPointer& token,
                                            NodePointer operand) override;
    NodePointer CreateBitwiseAndNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                     NodePointer right) override;
    NodePointer CreateBitwiseOrNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                    NodePointer right) override;
    NodePointer CreateBitwiseXORNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                     NodePointer right) override;
    NodePointer CreateBracketNode(const PassablePointer& passable, const TokenPointer& token,
                                  NodePointer operand) override;
    NodePointer CreateDecrementNode(const PassablePointer& passable, const TokenPointer& token,
                                    NodePointer operand) override;
    NodePointer CreateDivNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                              NodePointer right) override;
    // The one operation that is given a scope. It is shared, so a node that keeps the pointer also
    // keeps the scope alive.
    NodePointer CreateEqualNode(const PassablePointer& passable, const TokenPointer& token, NodePointer target,
                                NodePointer value, NodePointer resultNode,
                                std::shared_ptr<Variables::Scope> scope) override;
    // The function comes as a name together with the manager, not as a function already looked up.
    NodePointer CreateGetFuncNode(const PassablePointer& passable, const TokenPointer& token, std::string functionName,
                                  std::shared_ptr<Functions::FunctionManager> functions, NodeList arguments) override;
    // The node must be a GetVarNode if its type is GET_VAR_NODE: SetVarNode relies on that in an
    // unchecked cast when it looks for a join such as s = s + t.
    NodePointer CreateGetVarNode(const PassablePointer& passable, const TokenPointer& token,
                                 std::string variableName) override;
    NodePointer CreateIfAndNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                NodePointer right) override;
    NodePointer CreateIfEqualNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                  NodePointer right) override;
    NodePointer CreateIfNode(const PassablePointer& passable, const TokenPointer& token, NodePointer condition,
                             NodePointer thenBranch, NodePointer elseBranch) override;
    NodePointer CreateIfNotEqualNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                     NodePointer right) override;
    NodePointer CreateIfOrNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                               NodePointer right) override;
    NodePointer CreateIfOverNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                 NodePointer right) override;
    NodePointer CreateIfOverOrEqualNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                        NodePointer right) override;
    NodePointer CreateIfUnderNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                  NodePointer right) override;
    NodePointer CreateIfUnderOrEqualNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                         NodePointer right) override;
    NodePointer CreateIncrementNode(const PassablePointer& passable, const TokenPointer& token,
                                    NodePointer operand) override;
    NodePointer CreateModNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                              NodePointer right) override;
    NodePointer CreateMulNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                              NodePointer right) override;
    // The number arrives as its text, so the caller does not convert it first.
    NodePointer CreateNumberNode(const PassablePointer& passable, const TokenPointer& token,
                                 const std::string& text) override;
    // Makes a run of one statement: RunNode puts first into a list of its own. Statements a, b and
    // c built this way are three nodes linked through their rests, while CreateStatementRun given
    // the list of all three makes one node. A null first is kept as an absent statement.
    NodePointer CreateRunNode(const PassablePointer& passable, const TokenPointer& token, NodePointer first,
                              NodePointer rest) override;
    // One RunNode for the whole run.
    NodePointer CreateStatementRun(const PassablePointer& passable, const TokenPointer& token, NodeList statements,
                                   NodePointer rest) override;
    // Takes no token, because SemicolonNode gives its base a null one. A null statement is
    // allowed: the node then gives an empty result and prints nothing. Wrapping a wrapper adds no
    // second sign, so a=1 wrapped twice still prints as a=1;
    NodePointer CreateSemicolonNode(const PassablePointer& passable, NodePointer statement) override;
    // Takes no token either. With a null value the node leaves the scope's return slot untouched
    // and prints a bare return.
    NodePointer CreateSetReturnNode(const PassablePointer& passable, NodePointer value) override;
    // The value must be complete when it is passed, since the constructor looks into it once to
    // decide whether the text can be joined in place. For s = s + t it finds an add node whose
    // left operand reads s, and keeps it for joining if t changes nothing.
    NodePointer CreateSetVarNode(const PassablePointer& passable, const TokenPointer& token, std::string variableName,
                                 NodePointer value) override;
    NodePointer CreateSubNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                              NodePointer right) override;
    NodePointer CreateTextNode(const PassablePointer& passable, const TokenPointer& token,
                               const std::string& text) override;
    NodePointer CreateUnaryMinusNode(const PassablePointer& passable, const TokenPointer& token,
                                     NodePointer operand) override;
    NodePointer CreateUnaryNotNode(const PassablePointer& passable, const TokenPointer& token,
                                   NodePointer operand) override;
    // Takes the rest of the block as well, as the run operations do; CreateIfNode has no such
    // parameter.
    NodePointer CreateWhileNode(const PassablePointer& passable, const TokenPointer& token, NodePointer condition,
                                NodePointer body, NodePointer rest) override;
    NodePointer CreateLeftShiftNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                    NodePointer right) override;
    NodePointer CreateRightShiftNode(const PassablePointer& passable, const TokenPointer& token, NodePointer left,
                                     NodePointer right) override;

private:
    // The token that stands for its whole line in the nodes made: the first one
    // met on the line.
    const TokenPointer& located(const TokenPointer& token);
    // T has to be named at the call, as no argument reveals it. The arguments are forwarding
    // references, so a node or list that was moved in can go on to the constructor without a copy.
    template <typename T, typename... Arguments>
    std::shared_ptr<T> made(Arguments&&... arguments);

    // Kept from one call to the next, for one line at a time. If tokens 3 and 7 of a line arrive
    // in that order, token 3 stands for both.
    TokenPointer lineToken;
};

} // namespace OrvoInterpreter::Nodes
