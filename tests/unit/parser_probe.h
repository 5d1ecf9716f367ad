// A node factory for parser tests: every Create operation builds a probe
// node that prints its kind, its own text, the token it carries and its
// children, so that a test sees the exact tree the parser asked for.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "nodes/node.h"
#include "nodes/nodefactory.h"
#include "tokens/token.h"

namespace ParserTesting {

using namespace OrvoInterpreter;
using Nodes::Node;
using Nodes::NodeFactory;

// Prints as Kind[text]@token(child,child); an empty child prints as "_", an
// empty token as "-". Lists (arguments, indexes) print in braces. The children
// are described when the node prints, so that a token a node is given after it
// was made (a statement's, at the end of its block) shows.
class ProbeNode final : public Node {
public:
    using Child = std::function<std::string()>;
    // The base is initialised first and gets a copy of kind; only then is the parameter moved into
    // the member. Moving it in the base call would leave the member empty. The token is kept by
    // the base alone.
    ProbeNode(const std::shared_ptr<Passable>& passable, TokenPointer token, std::string kind, std::string text,
              std::vector<Child> children)
        : Node(kind, passable, std::move(token)), kind(std::move(kind)), text(std::move(text)),
          children(std::move(children))
    {}

    // Probes are for printing, not for running: the scopes and the use are ignored and an empty
    // Result comes back.
    Variables::Result work(const ScopePointer&, const ScopePointer&, Variables::Use) override { return {}; }
    // Builds the text recursively, as each child closure prints its own node. An Add carrying the
    // token + with the number 1 on the left and nothing on the right gives Add@+(Num[1]@1,_).
    std::string toString() const override
    {
        std::string result = kind;
        // Empty text drops the brackets altogether, so an empty string literal prints as Text@ and
        // its token, without [].
        if (!text.empty()) {
            result += "[" + text + "]";
        }
        // Reads the base's token at print time, which is what lets a token assigned later show up.
        result += "@" + (token ? token->getContent() : std::string("-"));
        // A leaf prints no parentheses. A call without arguments is not a leaf: its one child is
        // the empty list, so it ends in ({}).
        if (!children.empty()) {
            result += "(";
            for (std::size_t index = 0; index < children.size(); ++index) {
                // The parentheses around the conditional are needed, because + binds tighter than
                // ?: and would otherwise join the child's text to the empty string only.
                result += (index > 0 ? "," : "") + children[index]();
            }
            result += ")";
        }
        return result;
    }
    // The same for every kind, so a test has to tell probes apart by their text and not by type.
    int getType() const override { return -1; }

private:
    std::string kind;
    std::string text;
    // The closures own the child nodes, so a tree stays printable for as long as its root lives.
    std::vector<Child> children;
};

// Accepts null, which makes it the one place where a missing child turns into "_". The call is
// virtual, so it prints nodes of other classes as well.
inline std::string describe(const NodeFactory::NodePointer& node)
{
    return node ? node->toString() : "_";
}

// An empty list gives {} and a null element gives _, so a missing list entry stays distinct from
// an empty list.
inline std::string describe(const NodeFactory::NodeList& nodes)
{
    std::string result = "{";
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        result += (index > 0 ? "," : "") + describe(nodes[index]);
    }
    return result + "}";
}

// Copies the pointer or list into a closure that describes it on demand. Changes made to the node
// itself show later, but pointing the parser's own variable at another node does not. Both
// describe overloads must stand above this template, since lookup by argument type would not
// search this namespace for them.
template <typename Described>
ProbeNode::Child later(Described described)
{
    return [described = std::move(described)] { return describe(described); };
}

// Holds no state, so one instance can serve several parsers. Most operations differ only in the
// kind they print; operands go in as left then right, and names or literals go into the text slot.
// Two operations with the same kind could not be told apart in a test.
class ProbeFactory final : public NodeFactory {
public:
    NodePointer CreateAddNode(const PassablePointer& p, const TokenPointer& t, NodePointer l, NodePointer r) override
    {
        return binary(p, t, "Add", l, r);
    }
    // The name is text and not a child: declaring x prints as AddVar[x] with the value as the only
    // child.
    NodePointer CreateAddVarNode(const PassablePointer& p, const TokenPointer& t, std::string name,
                                 NodePointer value) override
    {
        return probe(p, t, "AddVar", name, {later(value)});
    }
    NodePointer CreateAddConstNode(const PassablePointer& p, const TokenPointer& t, std::string name,
                                   NodePointer value) override
    {
        return probe(p, t, "AddConst", name, {later(value)});
    }
    // A single index is a plain child here, without the braces that ArraySet puts around its list.
    NodePointer CreateArrayGetNode(const PassablePointer& p, const TokenPointer& t, NodePointer base,
                                   NodePointer index) override
    {
        return binary(p, t, "ArrayGet", base, index);
    }
    // The index list counts as one child, so there are always three: leaving tokens out, indexes 1
    // and 2 print as ArraySet(base,{Num[1],Num[2]},value).
    NodePointer CreateArraySetNode(const PassablePointer& p, const TokenPointer& t, NodePointer base, NodeList indexes,
                                   NodePointer value) override
    {
        return probe(p, t, "ArraySet", "", {later(base), later(indexes), later(value)});
    }
    NodePointer CreateBitwiseComplementNode(const PassablePointer& p, const TokenPointer& t,
                                            NodePointer operand) override
    {
        return probe(p, t, "Complement", "", {later(operand)});
    }
    NodePointer CreateBitwiseAndNode(const PassablePointer& p, const TokenPointer& t, NodePointer l,
                                     NodePointer r) override
    {
        return binary(p, t, "BitAnd", l, r);
    }
    NodePointer CreateBitwiseOrNode(const PassablePointer& p, const TokenPointer& t, NodePointer l,
                                    NodePointer r) override
    {
        return binary(p, t, "BitOr", l, r);
    }
    NodePointer CreateBitwiseXORNode(const PassablePointer& p, const TokenPointer& t, NodePointer l,
                                     NodePointer r) override
    {
        return binary(p, t, "BitXor", l, r);
    }
    // Brackets stay in the tree as a node of their own, so a test can tell explicit grouping from
    // grouping by precedence.
    NodePointer CreateBracketNode(const PassablePointer& p, const TokenPointer& t, NodePointer operand) override
    {
        return probe(p, t, "Bracket", "", {later(operand)});
    }
    NodePointer CreateDecrementNode(const PassablePointer& p, const TokenPointer& t, NodePointer operand) override
    {
        return probe(p, t, "Decrement", "", {later(operand)});
    }
    NodePointer CreateDivNode(const PassablePointer& p, const TokenPointer& t, NodePointer l, NodePointer r) override
    {
        return binary(p, t, "Div", l, r);
    }
    // The scope is dropped, so a test cannot see from the text which one the parser passed.
    NodePointer CreateEqualNode(const PassablePointer& p, const TokenPointer& t, NodePointer target, NodePointer value,
                                NodePointer result, std::shared_ptr<Variables::Scope>) override
    {
        return probe(p, t, "Equal", "", {later(target), later(value), later(result)});
    }
    // The function manager is not printed either. The arguments form one braced child, which keeps
    // f() at ({}) and a call with two arguments at ({first,second}).
    NodePointer CreateGetFuncNode(const PassablePointer& p, const TokenPointer& t, std::string name,
                                  std::shared_ptr<Functions::FunctionManager>, NodeList arguments) override
    {
        return probe(p, t, "Call", name, {later(arguments)});
    }
    // The empty child list makes this a leaf: Var[x] and the token, without parentheses.
    NodePointer CreateGetVarNode(const PassablePointer& p, const TokenPointer& t, std::string name) override
    {
        return probe(p, t, "Var", name, {});
    }
    // And is the logical operator; the bitwise one prints as BitAnd, so mixing up the two shows.
    NodePointer CreateIfAndNode(const PassablePointer& p, const TokenPointer& t, NodePointer l, NodePointer r) override
    {
        return binary(p, t, "And", l, r);
    }
    NodePointer CreateIfEqualNode(const PassablePointer& p, const TokenPointer& t, NodePointer l,
                                  NodePointer r) override
    {
        return binary(p, t, "Eq", l, r);
    }
    // A null else branch keeps its place as "_", so condition, then and else are always in the
    // same positions.
    NodePointer CreateIfNode(const PassablePointer& p, const TokenPointer& t, NodePointer condition,
                             NodePointer thenBranch, NodePointer elseBranch) override
    {
        return probe(p, t, "If", "", {later(condition), later(thenBranch), later(elseBranch)});
    }
    NodePointer CreateIfNotEqualNode(const PassablePointer& p, const TokenPointer& t, NodePointer l,
                                     NodePointer r) override
    {
        return binary(p, t, "Ne", l, r);
    }
    NodePointer CreateIfOrNode(const PassablePointer& p, const TokenPointer& t, NodePointer l, NodePointer r) override
    {
        return binary(p, t, "Or", l, r);
    }
    // Gt is the strict comparison; the variant that includes equality prints as Ge.
    NodePointer CreateIfOverNode(const PassablePointer& p, const TokenPointer& t, NodePointer l, NodePointer r) override
    {
        return binary(p, t, "Gt", l, r);
    }
    NodePointer CreateIfOverOrEqualNode(const PassablePointer& p, const TokenPointer& t, NodePointer l,
                                        NodePointer r) override
    {
        return binary(p, t, "Ge", l, r);
    }
    NodePointer CreateIfUnderNode(const PassablePointer& p, const TokenPointer& t, NodePointer l,
                                  NodePointer r) override
    {
        return binary(p, t, "Lt", l, r);
    }
    NodePointer CreateIfUnderOrEqualNode(const PassablePointer& p, const TokenPointer& t, NodePointer l,
                                         NodePointer r) override
    {
        return binary(p, t, "Le", l, r);
    }
    NodePointer CreateIncrementNode(const PassablePointer& p, const TokenPointer& t, NodePointer operand) override
    {
        return probe(p, t, "Increment", "", {later(operand)});
    }
    NodePointer CreateModNode(const PassablePointer& p, const TokenPointer& t, NodePointer l, NodePointer r) override
    {
        return binary(p, t, "Mod", l, r);
    }
    NodePointer CreateMulNode(const PassablePointer& p, const TokenPointer& t, NodePointer l, NodePointer r) override
    {
        return binary(p, t, "Mul", l, r);
    }
    // Keeps the literal as the parser passed it, without converting it: 2.50 would print as
    // Num[2.50].
    NodePointer CreateNumberNode(const PassablePointer& p, const TokenPointer& t, const std::string& text) override
    {
        return probe(p, t, "Num", text, {});
    }
    // Sequences show as nesting: when rest is itself a Run, three statements print as
    // Run(a,Run(b,c)), tokens left out.
    NodePointer CreateRunNode(const PassablePointer& p, const TokenPointer& t, NodePointer first,
                              NodePointer rest) override
    {
        return binary(p, t, "Run", first, rest);
    }
    // The operation receives no token, so the node starts with an empty one and prints @- unless
    // it is given one afterwards.
    NodePointer CreateSemicolonNode(const PassablePointer& p, NodePointer statement) override
    {
        return probe(p, nullptr, "Semi", "", {later(statement)});
    }
    // Also without a token; a return that has no value prints as Return@-(_).
    NodePointer CreateSetReturnNode(const PassablePointer& p, NodePointer value) override
    {
        return probe(p, nullptr, "Return", "", {later(value)});
    }
    // The target is a plain name in the text slot, whereas Equal takes its target as a child node.
    NodePointer CreateSetVarNode(const PassablePointer& p, const TokenPointer& t, std::string name,
                                 NodePointer value) override
    {
        return probe(p, t, "SetVar", name, {later(value)});
    }
    NodePointer CreateSubNode(const PassablePointer& p, const TokenPointer& t, NodePointer l, NodePointer r) override
    {
        return binary(p, t, "Sub", l, r);
    }
    // The text goes between the brackets unescaped, so a literal containing ] or @ can look like
    // part of the notation.
    NodePointer CreateTextNode(const PassablePointer& p, const TokenPointer& t, const std::string& text) override
    {
        return probe(p, t, "Text", text, {});
    }
    NodePointer CreateUnaryMinusNode(const PassablePointer& p, const TokenPointer& t, NodePointer operand) override
    {
        return probe(p, t, "Neg", "", {later(operand)});
    }
    NodePointer CreateUnaryNotNode(const PassablePointer& p, const TokenPointer& t, NodePointer operand) override
    {
        return probe(p, t, "Not", "", {later(operand)});
    }
    // What follows the loop is its third child, so statements after a while appear inside its
    // parentheses and not beside it.
    NodePointer CreateWhileNode(const PassablePointer& p, const TokenPointer& t, NodePointer condition,
                                NodePointer body, NodePointer rest) override
    {
        return probe(p, t, "While", "", {later(condition), later(body), later(rest)});
    }
    NodePointer CreateLeftShiftNode(const PassablePointer& p, const TokenPointer& t, NodePointer l,
                                    NodePointer r) override
    {
        return binary(p, t, "Shl", l, r);
    }
    NodePointer CreateRightShiftNode(const PassablePointer& p, const TokenPointer& t, NodePointer l,
                                     NodePointer r) override
    {
        return binary(p, t, "Shr", l, r);
    }

private:
    // The single point where nodes are made. A null token is allowed, as the semicolon and return
    // operations rely on it.
    static NodePointer probe(const PassablePointer& passable, const TokenPointer& token, std::string kind,
                             std::string text, std::vector<ProbeNode::Child> children)
    {
        return std::make_shared<ProbeNode>(passable, token, std::move(kind), std::move(text), std::move(children));
    }
    // Either operand may be null and then prints as "_", so the output keeps two positions.
    static NodePointer binary(const PassablePointer& passable, const TokenPointer& token, std::string kind,
                              const NodePointer& left, const NodePointer& right)
    {
        return probe(passable, token, std::move(kind), "", {later(left), later(right)});
    }
};

} // namespace ParserTesting
