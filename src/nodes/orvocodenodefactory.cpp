// OrvoCodeNodeFactory: one node made per Create operation, in the parse's arena (or,
// outside a parse, in the pool's blocks): a big script's tree is most of its memory.
#include "nodes/orvocodenodefactory.h"

#include <utility>

#include "nodes/addconstnode.h"
#include "nodes/addnode.h"
#include "nodes/addvarnode.h"
#include "nodes/arraygetnode.h"
#include "nodes/arraysetnode.h"
#include "nodes/bitwiseandnode.h"
#include "nodes/bitwisecomplementnode.h"
#include "nodes/bitwiseornode.h"
#include "nodes/bitwisexornode.h"
#include "nodes/bracketnode.h"
#include "nodes/decrementnode.h"
#include "nodes/divnode.h"
#include "nodes/equalnode.h"
#include "nodes/getfuncnode.h"
#include "nodes/getvarnode.h"
#include "nodes/ifandnode.h"
#include "nodes/ifequalnode.h"
#include "nodes/ifnode.h"
#include "nodes/ifnotequalnode.h"
#include "nodes/ifornode.h"
#include "nodes/ifovernode.h"
#include "nodes/ifoverorequalnode.h"
#include "nodes/ifundernode.h"
#include "nodes/ifunderorequalnode.h"
#include "nodes/incrementnode.h"
#include "nodes/leftshiftnode.h"
#include "nodes/modnode.h"
#include "nodes/nodearena.h"
#include "nodes/mulnode.h"
#include "nodes/numbernode.h"
#include "nodes/rightshiftnode.h"
#include "nodes/runnode.h"
#include "nodes/semicolonnode.h"
#include "nodes/setreturnnode.h"
#include "nodes/setvarnode.h"
#include "nodes/subnode.h"
#include "nodes/textnode.h"
#include "nodes/unaryminusnode.h"
#include "nodes/unarynotnode.h"
#include "nodes/whilenode.h"
#include "functions/functions.h"
#include "helpers/poolallocator.h"
#include "tokens/token.h"
#include "variables/scope.h"

namespace OrvoInterpreter::Nodes {

// The Create operations all make their nodes through here, so the choice between arena and pool
// stands in one place and is taken anew for each node. The arguments reach T's constructor as they
// were passed: a moved child can be taken over, while passable and the token arrive as const
// references.
template <typename T, typename... Arguments>
std::shared_ptr<T> OrvoCodeNodeFactory::made(Arguments&&... arguments)
{
    // Tested at run time, so both branches are compiled for each T. The arena's compile-time
    // checks, that T derives from Node and needs no stricter alignment than a block has, thus hold
    // for a node class even if it is made only outside a parse.
    if (tree) {
        // The pointer given back has no control block and a use_count of 0, so it must not be used
        // once the arena is gone. If the constructor throws, the arena keeps the block, marked as
        // empty, and the exception goes on to the caller.
        return tree->make<T>(std::forward<Arguments>(arguments)...);
    }
    // Node and count of holders share one block here, and the node is destroyed with its last
    // holder, as with a common shared_ptr.
    return std::allocate_shared<T>(Helpers::PoolAllocator<T>(), std::forward<Arguments>(arguments)...);
}

// Nodes read nothing of their token but its line, and the scanner gives the
// tokens of one line one LineInfo; so the nodes of a line can all keep the same
// token, and a big script keeps one token per line instead of one per node.
const NodeFactory::TokenPointer& OrvoCodeNodeFactory::located(const TokenPointer& token)
{
    if (token && (!lineToken || token->getLineInfo() != lineToken->getLineInfo())) {
        lineToken = token;
    }
    // A null token comes back null and leaves lineToken alone, so a node made without a token does
    // not get the place of an earlier one. The result is a reference, to the member or to the
    // caller's own pointer, and the member changes with the next line; so use it at once, as the
    // operations below do.
    return token ? lineToken : token;
}

// The pattern of most operations below: located swaps the token for the one kept for its line, the
// children are moved on, and made picks the memory. left and right have the same type, so swapping
// them would still compile; only their position tells the node which is which.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateAddNode(const PassablePointer& passable, const TokenPointer& token,
                                                            NodePointer left, NodePointer right)
{
    return made<AddNode>(passable, located(token), std::move(left), std::move(right));
}

// The name came by value, so moving it on spares a second copy of its text.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateAddVarNode(const PassablePointer& passable,
                                                               const TokenPointer& token, std::string variableName,
                                                               NodePointer value)
{
    return made<AddVarNode>(passable, located(token), std::move(variableName), std::move(value));
}

// Takes the same parts in the same order as CreateAddVarNode; the class named in made is all that
// sets the two apart.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateAddConstNode(const PassablePointer& passable,
                                                                 const TokenPointer& token, std::string constantName,
                                                                 NodePointer value)
{
    return made<AddConstNode>(passable, located(token), std::move(constantName), std::move(value));
}

// base comes before index; both are node pointers, so nothing but this order tells them apart.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateArrayGetNode(const PassablePointer& passable,
                                                                 const TokenPointer& token, NodePointer base,
                                                                 NodePointer index)
{
    return made<ArrayGetNode>(passable, located(token), std::move(base), std::move(index));
}

// Moving indexes can hand over the vector's storage, so its pointers need not be copied one by one
// however long the list is. An empty list is passed on as it is, unlike in CreateStatementRun.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateArraySetNode(const PassablePointer& passable,
                                                                 const TokenPointer& token, NodePointer base,
                                                                 NodeList indexes, NodePointer value)
{
    return made<ArraySetNode>(passable, located(token), std::move(base), std::move(indexes), std::move(value));
}

// Neither here nor in the other operations is a child tested for null: it goes on to the node
// class, which must know what an absent child means.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateBitwiseComplementNode(const PassablePointer& passable,
                                                                          const TokenPointer& token,
                                                                          NodePointer operand)
{
    return made<BitwiseComplementNode>(passable, located(token), std::move(operand));
}

// C++ leaves open in which order these arguments are evaluated. It makes no difference: located
// touches only the token and lineToken, and std::move is a mere cast, so no pointer is emptied
// before the constructor runs.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateBitwiseAndNode(const PassablePointer& passable,
                                                                   const TokenPointer& token, NodePointer left,
                                                                   NodePointer right)
{
    return made<BitwiseAndNode>(passable, located(token), std::move(left), std::move(right));
}

NodeFactory::NodePointer OrvoCodeNodeFactory::CreateBitwiseOrNode(const PassablePointer& passable,
                                                                  const TokenPointer& token, NodePointer left,
                                                                  NodePointer right)
{
    return made<BitwiseOrNode>(passable, located(token), std::move(left), std::move(right));
}

NodeFactory::NodePointer OrvoCodeNodeFactory::CreateBitwiseXORNode(const PassablePointer& passable,
                                                                   const TokenPointer& token, NodePointer left,
                                                                   NodePointer right)
{
    return made<BitwiseXORNode>(passable, located(token), std::move(left), std::move(right));
}

// Brackets get a node of their own instead of giving back operand itself, so the tree keeps a
// trace of them.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateBracketNode(const PassablePointer& passable,
                                                                const TokenPointer& token, NodePointer operand)
{
    return made<BracketNode>(passable, located(token), std::move(operand));
}

// The operand is a whole node, not a name as in CreateGetVarNode.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateDecrementNode(const PassablePointer& passable,
                                                                  const TokenPointer& token, NodePointer operand)
{
    return made<DecrementNode>(passable, located(token), std::move(operand));
}

NodeFactory::NodePointer OrvoCodeNodeFactory::CreateDivNode(const PassablePointer& passable, const TokenPointer& token,
                                                            NodePointer left, NodePointer right)
{
    return made<DivNode>(passable, located(token), std::move(left), std::move(right));
}

// The longest row of like-typed pointers here: target, value and resultNode must stay in this
// order. scope is a shared_ptr to something other than a node; moving it passes on the caller's
// share without touching the count.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateEqualNode(const PassablePointer& passable,
                                                              const TokenPointer& token, NodePointer target,
                                                              NodePointer value, NodePointer resultNode,
                                                              std::shared_ptr<Variables::Scope> scope)
{
    return made<EqualNode>(passable, located(token), std::move(target), std::move(value), std::move(resultNode),
                                       std::move(scope));
}

// functions is passed on as a share in the manager, not as a bare reference, so the node can keep
// the manager alive. An arena does not drop such shares by merely freeing its chunks: it runs each
// node's destructor first.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateGetFuncNode(const PassablePointer& passable,
                                                                const TokenPointer& token, std::string functionName,
                                                                std::shared_ptr<Functions::FunctionManager> functions,
                                                                NodeList arguments)
{
    return made<GetFuncNode>(passable, located(token), std::move(functionName), std::move(functions),
                                         std::move(arguments));
}

// Makes a leaf: the node is given a name and no child nodes.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateGetVarNode(const PassablePointer& passable,
                                                               const TokenPointer& token, std::string variableName)
{
    return made<GetVarNode>(passable, located(token), std::move(variableName));
}

NodeFactory::NodePointer OrvoCodeNodeFactory::CreateIfAndNode(const PassablePointer& passable,
                                                              const TokenPointer& token, NodePointer left,
                                                              NodePointer right)
{
    return made<IfAndNode>(passable, located(token), std::move(left), std::move(right));
}

NodeFactory::NodePointer OrvoCodeNodeFactory::CreateIfEqualNode(const PassablePointer& passable,
                                                                const TokenPointer& token, NodePointer left,
                                                                NodePointer right)
{
    return made<IfEqualNode>(passable, located(token), std::move(left), std::move(right));
}

// All three parts are node pointers, so a swap of the branches would compile and go unnoticed
// until a script runs.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateIfNode(const PassablePointer& passable, const TokenPointer& token,
                                                           NodePointer condition, NodePointer thenBranch,
                                                           NodePointer elseBranch)
{
    return made<IfNode>(passable, located(token), std::move(condition), std::move(thenBranch),
                                    std::move(elseBranch));
}

// A class of its own rather than an IfEqualNode inside a UnaryNotNode, so the test takes one node
// instead of two.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateIfNotEqualNode(const PassablePointer& passable,
                                                                   const TokenPointer& token, NodePointer left,
                                                                   NodePointer right)
{
    return made<IfNotEqualNode>(passable, located(token), std::move(left), std::move(right));
}

NodeFactory::NodePointer OrvoCodeNodeFactory::CreateIfOrNode(const PassablePointer& passable, const TokenPointer& token,
                                                             NodePointer left, NodePointer right)
{
    return made<IfOrNode>(passable, located(token), std::move(left), std::move(right));
}

// None of the four ordering comparisons, from here to CreateIfUnderOrEqualNode, is made by
// swapping the operands of another: each has its own class and gets left and right as they came.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateIfOverNode(const PassablePointer& passable,
                                                               const TokenPointer& token, NodePointer left,
                                                               NodePointer right)
{
    return made<IfOverNode>(passable, located(token), std::move(left), std::move(right));
}

NodeFactory::NodePointer OrvoCodeNodeFactory::CreateIfOverOrEqualNode(const PassablePointer& passable,
                                                                      const TokenPointer& token, NodePointer left,
                                                                      NodePointer right)
{
    return made<IfOverOrEqualNode>(passable, located(token), std::move(left), std::move(right));
}

NodeFactory::NodePointer OrvoCodeNodeFactory::CreateIfUnderNode(const PassablePointer& passable,
                                                                const TokenPointer& token, NodePointer left,
                                                                NodePointer right)
{
    return made<IfUnderNode>(passable, located(token), std::move(left), std::move(right));
}

NodeFactory::NodePointer OrvoCodeNodeFactory::CreateIfUnderOrEqualNode(const PassablePointer& passable,
                                                                       const TokenPointer& token, NodePointer left,
                                                                       NodePointer right)
{
    return made<IfUnderOrEqualNode>(passable, located(token), std::move(left), std::move(right));
}

// Built just as CreateDecrementNode builds its node; the direction lies in the class alone.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateIncrementNode(const PassablePointer& passable,
                                                                  const TokenPointer& token, NodePointer operand)
{
    return made<IncrementNode>(passable, located(token), std::move(operand));
}

NodeFactory::NodePointer OrvoCodeNodeFactory::CreateModNode(const PassablePointer& passable, const TokenPointer& token,
                                                            NodePointer left, NodePointer right)
{
    return made<ModNode>(passable, located(token), std::move(left), std::move(right));
}

// Two operator nodes made one after the other for the same line get one and the same token, the
// first seen of that line and perhaps that of neither operator. So a node's token can be relied on
// for its line, but not for its text or type.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateMulNode(const PassablePointer& passable, const TokenPointer& token,
                                                            NodePointer left, NodePointer right)
{
    return made<MulNode>(passable, located(token), std::move(left), std::move(right));
}

// The token goes on as it came, without located, since NumberNode reads its type to learn whether
// the literal was quoted. Say a line starts with a name and goes on to the quoted number "1.50":
// located would give the name's token, whose type is not TEXT, and the literal would be written
// back without its quotes. Nothing is lost in memory, as NumberNode does not keep the token.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateNumberNode(const PassablePointer& passable,
                                                               const TokenPointer& token, const std::string& text)
{
    return made<NumberNode>(passable, token, text);
}

// Makes a run of one statement and what follows it. RunNode can also be built from a list, as
// CreateStatementRun does; the type of the third argument picks the constructor.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateRunNode(const PassablePointer& passable, const TokenPointer& token,
                                                            NodePointer first, NodePointer rest)
{
    return made<RunNode>(passable, located(token), std::move(first), std::move(rest));
}

// Replaces the default chain by a single node that holds the whole list: three statements cost one
// RunNode instead of three, and CreateRunNode is not called. The statements stay in source order
// here, while the default has to go through them backwards.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateStatementRun(const PassablePointer& passable,
                                                                 const TokenPointer& token, NodeList statements,
                                                                 NodePointer rest)
{
    // Without statements there is nothing to hold, so rest itself is the run, null if it was null.
    // The default gives the same, as its loop then makes no pass.
    if (statements.empty()) {
        return rest;
    }
    return made<RunNode>(passable, located(token), std::move(statements), std::move(rest));
}

// No token comes in, so located is not called and the token kept for the line stays as it was. The
// same holds for CreateSetReturnNode.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateSemicolonNode(const PassablePointer& passable,
                                                                  NodePointer statement)
{
    return made<SemicolonNode>(passable, std::move(statement));
}

NodeFactory::NodePointer OrvoCodeNodeFactory::CreateSetReturnNode(const PassablePointer& passable, NodePointer value)
{
    return made<SetReturnNode>(passable, std::move(value));
}

// Has the same signature as CreateAddVarNode and CreateAddConstNode, so a call to the wrong one of
// the three compiles and shows only in the kind of node made.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateSetVarNode(const PassablePointer& passable,
                                                               const TokenPointer& token, std::string variableName,
                                                               NodePointer value)
{
    return made<SetVarNode>(passable, located(token), std::move(variableName), std::move(value));
}

// Were the two swapped here, the operands would reach SubNode reversed, with no error from the
// compiler.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateSubNode(const PassablePointer& passable, const TokenPointer& token,
                                                            NodePointer left, NodePointer right)
{
    return made<SubNode>(passable, located(token), std::move(left), std::move(right));
}

// As in CreateNumberNode, the node gets the literal's own token and not the one kept for the line.
// text is a reference that need not outlast the call.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateTextNode(const PassablePointer& passable, const TokenPointer& token,
                                                             const std::string& text)
{
    return made<TextNode>(passable, token, text);
}

NodeFactory::NodePointer OrvoCodeNodeFactory::CreateUnaryMinusNode(const PassablePointer& passable,
                                                                   const TokenPointer& token, NodePointer operand)
{
    return made<UnaryMinusNode>(passable, located(token), std::move(operand));
}

NodeFactory::NodePointer OrvoCodeNodeFactory::CreateUnaryNotNode(const PassablePointer& passable,
                                                                 const TokenPointer& token, NodePointer operand)
{
    return made<UnaryNotNode>(passable, located(token), std::move(operand));
}

// condition, body and rest share one type and are told apart by position. rest goes into the loop
// node itself, so no RunNode is made here to join the loop to what follows.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateWhileNode(const PassablePointer& passable,
                                                              const TokenPointer& token, NodePointer condition,
                                                              NodePointer body, NodePointer rest)
{
    return made<WhileNode>(passable, located(token), std::move(condition), std::move(body), std::move(rest));
}

// The two shifts are separate classes, not one class with a direction argument; which of them a
// script gets is settled by the operation the parser calls.
NodeFactory::NodePointer OrvoCodeNodeFactory::CreateLeftShiftNode(const PassablePointer& passable,
                                                                  const TokenPointer& token, NodePointer left,
                                                                  NodePointer right)
{
    return made<LeftShiftNode>(passable, located(token), std::move(left), std::move(right));
}

NodeFactory::NodePointer OrvoCodeNodeFactory::CreateRightShiftNode(const PassablePointer& passable,
                                                                   const TokenPointer& token, NodePointer left,
                                                                   NodePointer right)
{
    return made<RightShiftNode>(passable, located(token), std::move(left), std::move(right));
}

} // namespace OrvoInterpreter::Nodes
