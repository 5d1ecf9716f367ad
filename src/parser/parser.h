// Parser: turns the tokens of one script into a tree of executable
// nodes, registering the user-defined functions on the way, and then runs the
// tree or prints it back as source text.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "helpers/buildkind.h"
#include "tokens/tokenstream.h"
#include "tokens/tokentype.h"
#include "variables/framelayout.h"

namespace OrvoInterpreter {
class Passable;
}

namespace OrvoInterpreter::Tokens {
class Token;
class TokenList;
} // namespace OrvoInterpreter::Tokens

namespace OrvoInterpreter::Nodes {
class Node;
class NodeFactory;
class NodeArena;
} // namespace OrvoInterpreter::Nodes

namespace OrvoInterpreter::Functions {
class FunctionManager;
}

namespace OrvoInterpreter::Variables {
class Scope;
}

namespace OrvoInterpreter {

class Parser {
public:
    using NodePointer = std::shared_ptr<Nodes::Node>;
    using NodeList = std::vector<NodePointer>;
    using TokenPointer = std::shared_ptr<Tokens::Token>;
    using TokenVector = std::vector<TokenPointer>;

    // Open blocks, parentheses, calls, indexes, unary operators and
    // right-grouping operators of one statement allowed at once. Each level
    // costs the parser a dozen stack frames and the tree one more level of
    // recursion when it runs, prints and is released; a thousand is far
    // beyond hand-written code yet keeps every walk of the tree shallow.
    static constexpr int maximumNestingDepth = 1000;
    // Stack that one level of nesting may take in the deepest of those walks,
    // measured for each kind of build with room to spare (the unit tests
    // measure it again).
    static constexpr std::size_t bytesPerNestingLevel = !Helpers::BuildKind::optimized ? 12288
                                                        : Helpers::BuildKind::sanitized ? 24576
                                                                                        : 4096;
    // The nesting a run can hold on the stack in use: maximumNestingDepth on the
    // run's own large stack, fewer where only a small one could be had. The
    // deepest call still finds a quarter of the stack left (see CustomFunction),
    // and the levels of one statement must fit in that.
    static int nestingLimitOfStack();

    Parser(TokenVector tokens, std::shared_ptr<Nodes::NodeFactory> nodeFactory, bool formatting);
    Parser(Tokens::TokenStream tokens, std::shared_ptr<Nodes::NodeFactory> nodeFactory, bool formatting);
    // Shares the caller's function table, on which the built-ins are registered once more.
    Parser(TokenVector tokens, std::shared_ptr<Nodes::NodeFactory> nodeFactory, bool formatting,
           std::shared_ptr<Functions::FunctionManager> functionManager);
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    ~Parser();

    // Runs the script in a new global scope; false when nothing ran.
    bool execute();
    bool execute(const std::shared_ptr<Variables::Scope>& scope);
    // The formatter text: the user-defined functions, then the statements.
    std::string toString();
    NodePointer parse();

    const std::shared_ptr<Passable>& getPassable() const { return passable; }
    void setPassable(std::shared_ptr<Passable> newPassable);
    bool getCompilation() const { return compilation; }
    void setCompilation(bool newCompilation) { compilation = newCompilation; }

private:
    class BlockEndScope;
    // A parsed statement waiting for the token that ends its block and for the
    // statements after it. Most are a whole node, which becomes the first of a run
    // node then; the others keep how to build themselves, given that token and
    // the node of the rest. A big script waits with one small entry a statement.
    using Build = std::function<NodePointer(const TokenPointer& endToken, NodePointer rest)>;
    struct Statement {
        NodePointer node;
        std::unique_ptr<Build> build;
    };
    using ParseOperation = NodePointer (Parser::*)();
    using CreateBinary = NodePointer (Nodes::NodeFactory::*)(const std::shared_ptr<Passable>&, const TokenPointer&,
                                                             NodePointer, NodePointer);
    using CreateUnary = NodePointer (Nodes::NodeFactory::*)(const std::shared_ptr<Passable>&, const TokenPointer&,
                                                            NodePointer);
    struct BinaryOperator {
        Types::TokenType type;
        CreateBinary create;
    };
    struct BinaryLevel {
        ParseOperation leftOperand;
        ParseOperation rightOperand;
        std::vector<BinaryOperator> operators;
        // The comparison levels give up at once on a missing left operand.
        bool needsLeftOperand;
    };
    class NestingLevel;

    // The rest of every constructor, once the tokens are in place.
    void construct(std::shared_ptr<Nodes::NodeFactory> newNodeFactory, bool newFormatting,
                   std::shared_ptr<Functions::FunctionManager> functionManager);

    // Token cursor. The tokens before the current one are dropped as it moves on.
    void nextToken();
    bool isEnd() { return tokens.isEnd(cursor); }
    TokenPointer peakToken();
    bool isCurrent(Types::TokenType type) const;
    bool accept(const std::string& text);
    bool accept(Types::TokenType type);
    bool expect(Types::TokenType type);
    bool expect(const std::string& text);
    bool isEmpty();
    void acceptSemicolon();
    bool expectSemicolon();
    void acceptIndentation() {}

    // Syntax errors.
    static std::string syntaxError(const std::string& found, const std::string& expected);
    static std::string syntaxError(const std::string& found);
    static std::string syntaxError();
    static std::string expectingOperatorSyntaxError();
    void errorMessage(const std::string& detail, const TokenPointer& token);
    void failCompilation(const std::string& detail, const TokenPointer& token);
    void reportStrayToken();
    bool enterNesting();
    void leaveNesting() { --nestingDepth; }

    // Formatter wrappers.
    NodePointer createSemicolonNode(const std::shared_ptr<Passable>& nodePassable, NodePointer node);
    NodePointer createBracketNode(const std::shared_ptr<Passable>& nodePassable, NodePointer node);

    // Statements.
    NodePointer parseBlock();
    std::optional<Statement> parseBlockStatement();
    std::optional<Statement> parseReturn();
    std::optional<Statement> parseDecloration();
    std::optional<Statement> parseFunctionDefinition();
    std::optional<Statement> parseStatement();
    std::optional<Statement> parseIf();
    std::optional<Statement> parseWhile();
    NodePointer parseElseStatement();
    std::optional<Statement> parseFunction();
    std::optional<Statement> parseAssingment();
    std::optional<Statement> parseChange(const std::string& name);
    std::optional<NodePointer> parseAssignedValue(Types::TokenType operatorType);
    NodeList parseArguments();
    Statement chain(NodePointer statement);
    static Statement deferred(Build build);
    // A statement's node that carries the token ending its block: it is given
    // that token when the block has been read (see parseBlock).
    NodePointer atBlockEnd(NodePointer node);
    NodePointer compoundValue(Types::TokenType operatorType, const std::string& name, NodePointer value);
    // A variable node made inside a function definition takes the slot of its
    // name in that function's calls.
    NodePointer inFrame(NodePointer variableNode);

    // Expressions.
    NodePointer parseBoolean();
    NodePointer parseCondition();
    NodePointer parseOr();
    NodePointer parseAnd();
    NodePointer parseBitwiseOr();
    NodePointer parseBitwiseXOr();
    NodePointer parseBitwiseAnd();
    NodePointer parseGreaterThanAndGreaterThanOrEqual();
    NodePointer parseLessThanAndLessThanOrEqual();
    NodePointer parseEqualAndEqualNot();
    NodePointer parseBitwiseLeftRight();
    NodePointer parseExpression();
    NodePointer parseTerm();
    NodePointer parseBinaryLevel(const BinaryLevel& level);
    NodePointer parseFactor();
    NodePointer parseUnary(CreateUnary create);
    NodePointer parseValue();
    NodePointer parseCall(const std::string& name);
    NodePointer parseSquareBrackets(NodePointer base);

    // First, so that it goes last: every node this parser made lives in it.
    std::shared_ptr<Nodes::NodeArena> tree;
    std::shared_ptr<Nodes::NodeFactory> nodeFactory;
    Tokens::TokenStream tokens;
    // Position of the token after the current one.
    std::size_t cursor = 0;
    TokenPointer currentToken;
    std::shared_ptr<Functions::FunctionManager> functions;
    std::shared_ptr<Functions::FunctionManager> userFunctions;
    bool compilation = true;
    NodePointer emptyNode;
    std::shared_ptr<Passable> passable;
    std::shared_ptr<Tokens::TokenList> tokenList;
    bool formatting = false;
    // Set once something consumed the last token; a parse that ends on the
    // last token without it stopped at a token no statement could use.
    bool lastTokenConsumed = false;
    int nestingDepth = 0;
    int nestingLimit = maximumNestingDepth;
    // The slots of the function definitions being parsed, innermost last.
    std::vector<Variables::FrameLayout> frames;
    // Where the block being read keeps what stands for its end token.
    TokenPointer* blockEndToken = nullptr;
    // After the nesting limit the parse unwinds without recording the
    // errors of every enclosing construct left open.
    bool nestingLimitReached = false;
};

} // namespace OrvoInterpreter
