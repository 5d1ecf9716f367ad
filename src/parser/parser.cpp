// Parser: recursive descent with one token of look-ahead over the scanner's
// tokens; every node is created through the NodeFactory. The grammar is kept in
// one file, in the order of its rules, so that it reads from top to bottom as
// the descent does.
#include "parser/parser.h"

#include "helpers/runstack.h"

#include <iostream>
#include <new>
#include <utility>

#include "errorreporting/errorfactory.h"
#include "errorreporting/errors.h"
#include "functions/customfunction.h"
#include "functions/functions.h"
#include "helpers/runstack.h"
#include "helpers/typedetector.h"
#include "nodes/binaryoperatornode.h"
#include "nodes/node.h"
#include "nodes/nodearena.h"
#include "nodes/nodefactory.h"
#include "nodes/nodetype.h"
#include "passable.h"
#include "tokens/token.h"
#include "tokens/tokenlist.h"
#include "variables/scope.h"
#include "variables/variable.h"

namespace OrvoInterpreter {

using Types::TokenType;

// Holds one level of nesting for as long as it lives.
class Parser::NestingLevel {
public:
    explicit NestingLevel(Parser& parser) : parser(parser), entered(parser.enterNesting()) {}
    ~NestingLevel()
    {
        if (entered) {
            parser.leaveNesting();
        }
    }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

    explicit operator bool() const { return entered; }

private:
    Parser& parser;
    bool entered;
};

Parser::Parser(TokenVector tokens, std::shared_ptr<Nodes::NodeFactory> nodeFactory, bool formatting)
    : tokens(std::move(tokens))
{
    construct(std::move(nodeFactory), formatting, nullptr);
}

Parser::Parser(Tokens::TokenStream tokens, std::shared_ptr<Nodes::NodeFactory> nodeFactory, bool formatting)
    : tokens(std::move(tokens))
{
    construct(std::move(nodeFactory), formatting, nullptr);
}

Parser::Parser(TokenVector tokens, std::shared_ptr<Nodes::NodeFactory> nodeFactory, bool formatting,
               std::shared_ptr<Functions::FunctionManager> functionManager)
    : tokens(std::move(tokens))
{
    construct(std::move(nodeFactory), formatting, std::move(functionManager));
}

Parser::~Parser()
{
    // Tables and references that hold themselves outlive their last variable;
    // empty them so the run's values are all freed with the parser.
    if (passable) {
        passable->getContainerRegistry().releaseAll();
    }
}

void Parser::construct(std::shared_ptr<Nodes::NodeFactory> newNodeFactory, bool newFormatting,
                       std::shared_ptr<Functions::FunctionManager> functionManager)
{
    tree = std::make_shared<Nodes::NodeArena>();
    nodeFactory = std::move(newNodeFactory);
    passable = std::make_shared<Passable>();
    compilation = true;
    functions = functionManager ? std::move(functionManager) : std::make_shared<Functions::FunctionManager>(passable);
    functions->init();
    tokenList = std::make_shared<Tokens::TokenList>();
    userFunctions = std::make_shared<Functions::FunctionManager>(passable);
    formatting = newFormatting;
    nestingLimit = nestingLimitOfStack();
    cursor = 0;
    if (!tokens.isEnd(0)) {
        currentToken = tokens.at(0);
    }
}

void Parser::setPassable(std::shared_ptr<Passable> newPassable)
{
    passable = std::move(newPassable);
}

// ---------------------------------------------------------------------------
// Entry points

bool Parser::execute()
{
    try {
        const auto globalScope = std::make_shared<Variables::Scope>("Global scope", passable, true);
        return execute(globalScope);
    } catch (const std::bad_alloc&) {
        // Unwinding has dropped the tree and the global scope; the tables that
        // hold themselves go too, so that the record and its printing find memory.
        passable->getContainerRegistry().releaseAll();
        passable->getErrorManager()->addOutOfMemory(*passable->getErrorFactory());
        return true;
    }
}

bool Parser::execute(const std::shared_ptr<Variables::Scope>& scope)
{
    if (isEmpty()) {
        return false;
    }
    const NodePointer root = parse();
    if (!root || !compilation) {
        return false;
    }
    const auto result = root->execute(scope, scope);
    if (result) {
        std::cout << result->toString() << std::endl;
    }
    return true;
}

std::string Parser::toString()
{
    if (isEmpty()) {
        return "";
    }
    try {
        const NodePointer root = parse();
        std::string text = userFunctions->toString();
        if (root) {
            text += root->toString();
        }
        return text;
    } catch (const std::bad_alloc&) {
        // The formatter prints no error lines: a script too large to format
        // gives the empty text, as one that does not parse.
        return "";
    }
}

Parser::NodePointer Parser::parse()
{
    if (isEmpty()) {
        return emptyNode;
    }
    const Nodes::NodeFactory::Building building(*nodeFactory, tree.get());
    nextToken();
    NodePointer root = parseBlock();
    reportStrayToken();
    return root;
}

// A statement list that stops before the end, or on a last token that
// nothing consumed, would otherwise drop the rest of the script unnoticed.
void Parser::reportStrayToken()
{
    if (!compilation || !currentToken || (isEnd() && lastTokenConsumed)) {
        return;
    }
    failCompilation(syntaxError(currentToken->getContent()), currentToken);
}

// ---------------------------------------------------------------------------
// Token cursor

void Parser::nextToken()
{
    if (tokens.isEnd(cursor)) {
        lastTokenConsumed = true;
        return;
    }
    currentToken = tokens.at(cursor);
    ++cursor;
    tokens.release(cursor - 1);
}

Parser::TokenPointer Parser::peakToken()
{
    if (tokens.isEnd(cursor)) {
        return nullptr;
    }
    return tokens.at(cursor);
}

bool Parser::isCurrent(TokenType type) const
{
    return currentToken && currentToken->getType() == type;
}

bool Parser::accept(const std::string& text)
{
    if (currentToken && currentToken->getContent() == text) {
        nextToken();
        return true;
    }
    return false;
}

bool Parser::accept(TokenType type)
{
    if (isCurrent(type)) {
        nextToken();
        return true;
    }
    return false;
}

bool Parser::expect(TokenType type)
{
    if (accept(type)) {
        return true;
    }
    failCompilation(syntaxError(currentToken ? currentToken->getContent() : "", tokenList->get(type)), currentToken);
    return false;
}

bool Parser::expect(const std::string& text)
{
    if (accept(text)) {
        return true;
    }
    failCompilation(syntaxError(currentToken ? currentToken->getContent() : "", text), currentToken);
    return false;
}

bool Parser::isEmpty()
{
    return tokens.isEnd(0) || !compilation || isEnd();
}

void Parser::acceptSemicolon()
{
    if (currentToken && currentToken->getContent() == ";") {
        nextToken();
    }
}

// One more ";" right after the required one is skipped.
bool Parser::expectSemicolon()
{
    const bool found = expect(TokenType::SEMICOLON);
    if (found) {
        acceptSemicolon();
    }
    return found;
}

// ---------------------------------------------------------------------------
// Syntax errors

std::string Parser::syntaxError(const std::string& found, const std::string& expected)
{
    return "unexpected \"" + found + "\"" + ", expected \"" + expected + "\"";
}

std::string Parser::syntaxError(const std::string& found)
{
    return "unexpected \"" + found + "\"";
}

std::string Parser::syntaxError()
{
    return "unexpected token";
}

std::string Parser::expectingOperatorSyntaxError()
{
    return "expecting operator such as '=', '+', '-', '*' or '/'";
}

void Parser::errorMessage(const std::string& detail, const TokenPointer& token)
{
    if (nestingLimitReached) {
        return;
    }
    passable->getErrorManager()->add(passable->getErrorFactory()->syntaxError(token, detail));
}

void Parser::failCompilation(const std::string& detail, const TokenPointer& token)
{
    errorMessage(detail, token);
    compilation = false;
}

int Parser::nestingLimitOfStack()
{
    const char* lowest = nullptr;
    std::size_t size = 0;
    if (!Helpers::RunStack::current(lowest, size)) {
        return maximumNestingDepth;
    }
    // Room for what a statement at the limit still calls: built-ins and the
    // errors it records.
    constexpr std::size_t reserve = std::size_t{64} << 10;
    const std::size_t forNesting = size / 4 > reserve ? size / 4 - reserve : 0;
    const std::size_t levels = forNesting / bytesPerNestingLevel;
    return levels < static_cast<std::size_t>(maximumNestingDepth) ? static_cast<int>(levels) : maximumNestingDepth;
}

bool Parser::enterNesting()
{
    if (nestingDepth >= nestingLimit) {
        failCompilation(syntaxError(currentToken ? currentToken->getContent() : ""), currentToken);
        nestingLimitReached = true;
        return false;
    }
    ++nestingDepth;
    return true;
}

// ---------------------------------------------------------------------------
// Formatter wrappers

Parser::NodePointer Parser::createSemicolonNode(const std::shared_ptr<Passable>& nodePassable, NodePointer node)
{
    if (formatting) {
        return nodeFactory->CreateSemicolonNode(nodePassable, std::move(node));
    }
    return node;
}

Parser::NodePointer Parser::createBracketNode(const std::shared_ptr<Passable>& nodePassable, NodePointer node)
{
    if (formatting) {
        return nodeFactory->CreateBracketNode(nodePassable, currentToken, std::move(node));
    }
    return node;
}

// ---------------------------------------------------------------------------
// Statements

// The block being read, for the blocks within it to set aside: its end token,
// while it has not been read, is a token that takes its place, made at the first
// node that needs it and given the end token's contents once it is read. So the
// nodes that carry it need no list of their own to wait in.
class Parser::BlockEndScope {
public:
    BlockEndScope(TokenPointer*& current, TokenPointer& own) : current(current), outer(std::exchange(current, &own)) {}
    BlockEndScope(const BlockEndScope&) = delete;
    BlockEndScope& operator=(const BlockEndScope&) = delete;
    ~BlockEndScope() { current = outer; }

private:
    TokenPointer*& current;
    TokenPointer* outer;
};

// block -> { statement }
// The statements are collected in a loop and linked from the last one back,
// because every statement node carries the token at which the list stopped.
// The plain statements between two that build themselves become one run.
Parser::NodePointer Parser::parseBlock()
{
    const NestingLevel level(*this);
    if (!level) {
        return emptyNode;
    }
    // A longer run goes on in a run node of its own: the list of a run never
    // needs more than a small block of memory, and making it exact at the end
    // never copies much.
    constexpr std::size_t longestRun = 4096;
    struct Segment {
        NodeList run;
        // The statement after the run, that builds itself; none in the last segment.
        std::unique_ptr<Build> build;
    };
    std::vector<Segment> segments(1);
    TokenPointer standIn;
    {
        const BlockEndScope scope(blockEndToken, standIn);
        while (auto statement = parseBlockStatement()) {
            if (statement->build) {
                segments.back().build = std::move(statement->build);
                segments.emplace_back();
            } else {
                if (segments.back().run.size() == longestRun) {
                    segments.emplace_back();
                }
                segments.back().run.push_back(std::move(statement->node));
            }
        }
    }
    const TokenPointer endToken = currentToken;
    if (standIn && endToken) {
        *standIn = *endToken;
    }
    NodePointer rest = emptyNode;
    while (!segments.empty()) {
        Segment& last = segments.back();
        if (last.build) {
            rest = (*last.build)(endToken, std::move(rest));
        }
        last.run.shrink_to_fit();
        rest = nodeFactory->CreateStatementRun(passable, endToken, std::move(last.run), std::move(rest));
        segments.pop_back();
    }
    return rest;
}

Parser::NodePointer Parser::atBlockEnd(NodePointer node)
{
    if (node && blockEndToken) {
        if (!*blockEndToken) {
            *blockEndToken = std::make_shared<Tokens::Token>("", nullptr);
        }
        node->relocate(*blockEndToken);
    }
    return node;
}

// statement -> return | declaration | definition | if | while | call | assignment
// Nothing when the list ends here.
std::optional<Parser::Statement> Parser::parseBlockStatement()
{
    if (isEmpty()) {
        return std::nullopt;
    }
    if (accept("return")) {
        return parseReturn();
    }
    if (auto declaration = parseDecloration()) {
        return declaration;
    }
    // A refused declaration leaves its keyword consumed; the forms below are
    // tried at whatever token is current then.
    if (accept("function")) {
        return parseFunctionDefinition();
    }
    return parseStatement();
}

// return -> "return" expression ";"
std::optional<Parser::Statement> Parser::parseReturn()
{
    NodePointer value = parseBoolean();
    NodePointer returnNode = nodeFactory->CreateSetReturnNode(passable, std::move(value));
    if (!expectSemicolon()) {
        return std::nullopt;
    }
    return chain(createSemicolonNode(passable, std::move(returnNode)));
}

Parser::Statement Parser::chain(NodePointer statement)
{
    return Statement{std::move(statement), nullptr};
}

Parser::Statement Parser::deferred(Build build)
{
    return Statement{nullptr, std::make_unique<Build>(std::move(build))};
}

// An expression with an infix operator at its top.
static bool isOperatorExpression(const Nodes::Node& node)
{
    const int type = node.getType();
    return Nodes::BinaryOperatorNode::isBinaryOperator(type) || type == Nodes::IF_AND_NODE ||
           type == Nodes::IF_OR_NODE;
}

// The value of "x op= e": x op e, its nodes carrying the block's end token.
Parser::NodePointer Parser::compoundValue(TokenType operatorType, const std::string& name, NodePointer value)
{
    CreateBinary create = nullptr;
    switch (operatorType) {
    case TokenType::ADD_EQUAL:
        create = &Nodes::NodeFactory::CreateAddNode;
        break;
    case TokenType::SUB_EQUAL:
        create = &Nodes::NodeFactory::CreateSubNode;
        break;
    case TokenType::MUL_EQUAL:
        create = &Nodes::NodeFactory::CreateMulNode;
        break;
    case TokenType::DIV_EQUAL:
        create = &Nodes::NodeFactory::CreateDivNode;
        break;
    default:
        return value;
    }
    // The operator stands where the script wrote none, so the formatter
    // brackets an operand that has operators of its own: x *= 2 + 3 prints as
    // x=x*(2+3), not as x=x*2+3.
    if (value && isOperatorExpression(*value)) {
        value = createBracketNode(passable, std::move(value));
    }
    NodePointer variable = inFrame(atBlockEnd(nodeFactory->CreateGetVarNode(passable, nullptr, name)));
    return atBlockEnd(((*nodeFactory).*create)(passable, nullptr, std::move(variable), std::move(value)));
}

Parser::NodePointer Parser::inFrame(NodePointer variableNode)
{
    if (variableNode && !frames.empty()) {
        variableNode->placeInFrame(frames.back());
    }
    return variableNode;
}

static bool isAssignmentOperator(TokenType type)
{
    return type == TokenType::EQUAL || type == TokenType::ADD_EQUAL || type == TokenType::SUB_EQUAL ||
           type == TokenType::MUL_EQUAL || type == TokenType::DIV_EQUAL;
}

// declaration -> ("let" | "const") name assigned
std::optional<Parser::Statement> Parser::parseDecloration()
{
    bool constant = false;
    if (accept("let")) {
        constant = false;
    } else if (accept("const")) {
        constant = true;
    } else {
        return std::nullopt;
    }
    if (!isCurrent(TokenType::WORD)) {
        return std::nullopt;
    }
    std::string name = currentToken->getContent();
    if (Helpers::TypeDetector::isNumeric(name)) {
        failCompilation(syntaxError(name), currentToken);
        return std::nullopt;
    }
    nextToken();
    const TokenType operatorType = currentToken->getType();
    std::optional<NodePointer> value = parseAssignedValue(operatorType);
    if (!value) {
        return std::nullopt;
    }
    NodePointer initial = compoundValue(operatorType, name, std::move(*value));
    NodePointer declaration =
        inFrame(atBlockEnd(constant ? nodeFactory->CreateAddConstNode(passable, nullptr, name, std::move(initial))
                                    : nodeFactory->CreateAddVarNode(passable, nullptr, name, std::move(initial))));
    return chain(createSemicolonNode(passable, std::move(declaration)));
}

// assigned -> ";" | ("=" | "+=" | "-=" | "*=" | "/=") expression ";"
// The value, the empty node after a bare ";", nothing after a syntax error.
std::optional<Parser::NodePointer> Parser::parseAssignedValue(TokenType operatorType)
{
    if (accept(TokenType::SEMICOLON)) {
        acceptSemicolon();
        return emptyNode;
    }
    if (!isAssignmentOperator(operatorType)) {
        failCompilation(expectingOperatorSyntaxError(), currentToken);
        return std::nullopt;
    }
    nextToken();
    NodePointer value = parseBoolean();
    if (!value) {
        failCompilation(syntaxError(), currentToken);
        return std::nullopt;
    }
    if (!expectSemicolon()) {
        return std::nullopt;
    }
    return value;
}

// definition -> "function" name "(" [name {"," name}] ")" "{" block "}"
// The function is registered now and adds no node to the tree.
std::optional<Parser::Statement> Parser::parseFunctionDefinition()
{
    const std::string name = currentToken->getContent();
    nextToken();
    if (Helpers::TypeDetector::isNumeric(name) || functions->exists(name)) {
        failCompilation(syntaxError(name), currentToken);
        return std::nullopt;
    }
    // Placeholders from here on, so that the body cannot define the name again.
    functions->addFunction(name);
    userFunctions->addFunction(name);
    // Every expect runs, so each missing token records its own error; the
    // definition is dropped only after the body has been read.
    bool complete = expect(TokenType::OPEN_BRACKET);
    std::vector<std::string> parameterNames;
    if (!isCurrent(TokenType::CLOSE_BRACKET)) {
        do {
            parameterNames.push_back(currentToken->getContent());
            nextToken();
        } while (accept(TokenType::COMMA) && !accept(TokenType::CLOSE_BRACKET) && !isEnd());
    }
    complete = expect(TokenType::CLOSE_BRACKET) && complete;
    complete = expect(TokenType::OPEN_CURLY_BRACKET) && complete;
    // The parameters take the first slots, in order.
    frames.emplace_back();
    for (const std::string& parameter : parameterNames) {
        frames.back().slotOf(parameter);
    }
    NodePointer body = parseBlock();
    Variables::FrameLayout frame = std::move(frames.back());
    frames.pop_back();
    complete = expect(TokenType::CLOSE_CURLY_BRACKET) && complete;
    if (!complete) {
        functions->removeFunction(name);
        userFunctions->removeFunction(name);
        return std::nullopt;
    }
    const auto function = std::make_shared<Functions::CustomFunction>(
        passable, currentToken, name, std::move(parameterNames), std::move(body), frame.size());
    function->keepTree(tree);
    functions->setFunction(name, function);
    userFunctions->setFunction(name, function);
    return deferred([](const TokenPointer&, NodePointer rest) { return rest; });
}

// statement -> if | while | call | assignment
std::optional<Parser::Statement> Parser::parseStatement()
{
    if (isEmpty()) {
        return std::nullopt;
    }
    if (accept("if")) {
        return parseIf();
    }
    if (accept("while")) {
        return parseWhile();
    }
    return parseFunction();
}

// if -> "if" "(" expression ")" "{" block "}" [else]
std::optional<Parser::Statement> Parser::parseIf()
{
    if (!expect(TokenType::OPEN_BRACKET)) {
        return std::nullopt;
    }
    NodePointer condition = parseBoolean();
    if (!expect(TokenType::CLOSE_BRACKET) || !expect(TokenType::OPEN_CURLY_BRACKET)) {
        return std::nullopt;
    }
    NodePointer thenBranch = parseBlock();
    if (!expect(TokenType::CLOSE_CURLY_BRACKET)) {
        return std::nullopt;
    }
    NodePointer elseBranch = parseElseStatement();
    return deferred([this, condition = std::move(condition), thenBranch = std::move(thenBranch),
                     elseBranch = std::move(elseBranch)](const TokenPointer& endToken, NodePointer rest) mutable {
        NodePointer ifNode = nodeFactory->CreateIfNode(passable, endToken, std::move(condition), std::move(thenBranch),
                                                       std::move(elseBranch));
        return nodeFactory->CreateRunNode(passable, endToken, std::move(ifNode), std::move(rest));
    });
}

// else -> "else" "if" "(" expression ")" "{" block "}" [else] | "else" "{" block "}"
// An else-if chain is read in a loop; its IfNodes all carry the token after
// the whole chain, and a part that fails ends the chain before it. Unlike the
// head of an if, a part runs every expect, each missing token recording its
// own error.
Parser::NodePointer Parser::parseElseStatement()
{
    struct ElseIf {
        NodePointer condition;
        NodePointer block;
    };
    std::vector<ElseIf> elseIfs;
    NodePointer finalElse = emptyNode;
    while (accept("else")) {
        if (!accept("if")) {
            bool complete = expect(TokenType::OPEN_CURLY_BRACKET);
            NodePointer block = parseBlock();
            complete = expect(TokenType::CLOSE_CURLY_BRACKET) && complete;
            if (complete) {
                finalElse = std::move(block);
            }
            break;
        }
        bool complete = expect(TokenType::OPEN_BRACKET);
        NodePointer condition = parseBoolean();
        complete = expect(TokenType::CLOSE_BRACKET) && complete;
        complete = expect(TokenType::OPEN_CURLY_BRACKET) && complete;
        NodePointer block = parseBlock();
        complete = expect(TokenType::CLOSE_CURLY_BRACKET) && complete;
        if (!complete) {
            break;
        }
        elseIfs.push_back({std::move(condition), std::move(block)});
    }
    NodePointer elseBranch = std::move(finalElse);
    for (auto elseIf = elseIfs.rbegin(); elseIf != elseIfs.rend(); ++elseIf) {
        elseBranch = nodeFactory->CreateIfNode(passable, currentToken, std::move(elseIf->condition),
                                               std::move(elseIf->block), std::move(elseBranch));
    }
    return elseBranch;
}

// while -> "while" "(" expression ")" "{" block "}"
// A faulty head records one error for each missing token, so the results of
// the expects are deliberately not tested.
std::optional<Parser::Statement> Parser::parseWhile()
{
    expect(TokenType::OPEN_BRACKET);
    NodePointer condition = parseBoolean();
    expect(TokenType::CLOSE_BRACKET);
    expect(TokenType::OPEN_CURLY_BRACKET);
    NodePointer body = parseBlock();
    expect(TokenType::CLOSE_CURLY_BRACKET);
    return deferred([this, condition = std::move(condition), body = std::move(body)](const TokenPointer& endToken,
                                                                                     NodePointer rest) mutable {
        return nodeFactory->CreateWhileNode(passable, endToken, std::move(condition), std::move(body), std::move(rest));
    });
}

// arguments -> [expression {"," expression}]; a "," right before ")" consumes both.
Parser::NodeList Parser::parseArguments()
{
    NodeList arguments;
    if (!isCurrent(TokenType::CLOSE_BRACKET)) {
        do {
            arguments.push_back(parseBoolean());
        } while (accept(TokenType::COMMA) && !accept(TokenType::CLOSE_BRACKET) && !isEnd());
    }
    return arguments;
}

// call -> name "(" arguments ")" ";"
std::optional<Parser::Statement> Parser::parseFunction()
{
    const TokenPointer next = peakToken();
    if (isEmpty() || !Helpers::TypeDetector::isWord(currentToken->getContent()) || !next ||
        next->getType() != TokenType::OPEN_BRACKET) {
        return parseAssingment();
    }
    std::string name = currentToken->getContent();
    nextToken();
    expect(TokenType::OPEN_BRACKET);
    NodeList arguments = parseArguments();
    // Both expects run: each one that fails records its own error.
    const bool closed = expect(TokenType::CLOSE_BRACKET);
    const bool ended = expectSemicolon();
    if (!closed || !ended) {
        return std::nullopt;
    }
    // import(...) is parsed like any call but contributes nothing.
    if (name == "import") {
        return chain(emptyNode);
    }
    NodePointer call =
        atBlockEnd(nodeFactory->CreateGetFuncNode(passable, nullptr, std::move(name), functions, std::move(arguments)));
    return chain(createSemicolonNode(passable, std::move(call)));
}

// assignment -> name ("++" | "--") ";" | name indexes | name assigned
std::optional<Parser::Statement> Parser::parseAssingment()
{
    if (!isCurrent(TokenType::WORD)) {
        return std::nullopt;
    }
    std::string name = currentToken->getContent();
    if (Helpers::TypeDetector::isNumeric(name)) {
        failCompilation(syntaxError(name), currentToken);
        return std::nullopt;
    }
    nextToken();
    const TokenType operatorType = currentToken->getType();
    if (operatorType == TokenType::INCREMENT || operatorType == TokenType::DECREMENT) {
        return parseChange(name);
    }
    if (operatorType == TokenType::OPEN_SQUARE_BRACKET) {
        // An element read or assignment; no ";" is required after it.
        NodePointer variable = inFrame(nodeFactory->CreateGetVarNode(passable, currentToken, name));
        return chain(parseSquareBrackets(std::move(variable)));
    }
    std::optional<NodePointer> value = parseAssignedValue(operatorType);
    if (!value) {
        return std::nullopt;
    }
    NodePointer assignment = inFrame(atBlockEnd(
        nodeFactory->CreateSetVarNode(passable, nullptr, name, compoundValue(operatorType, name, std::move(*value)))));
    return chain(createSemicolonNode(passable, std::move(assignment)));
}

// change -> name ("++" | "--") ";"; both nodes carry the token after the operator.
std::optional<Parser::Statement> Parser::parseChange(const std::string& name)
{
    const bool increment = accept(TokenType::INCREMENT);
    if (!increment) {
        accept(TokenType::DECREMENT);
    }
    NodePointer variable = inFrame(nodeFactory->CreateGetVarNode(passable, currentToken, name));
    NodePointer change = increment ? nodeFactory->CreateIncrementNode(passable, currentToken, std::move(variable))
                                   : nodeFactory->CreateDecrementNode(passable, currentToken, std::move(variable));
    if (!expectSemicolon()) {
        return std::nullopt;
    }
    return chain(createSemicolonNode(passable, std::move(change)));
}

// ---------------------------------------------------------------------------
// Expressions

// expression -> condition
Parser::NodePointer Parser::parseBoolean()
{
    return parseCondition();
}

// condition -> or
// Every nested expression and every right operand of the five loosest
// operators passes through here, so this is where their nesting is counted.
Parser::NodePointer Parser::parseCondition()
{
    const NestingLevel level(*this);
    if (!level) {
        return emptyNode;
    }
    return parseOr();
}

// The level loop shared by all eleven operator levels. Each node carries the
// token after its right operand; a node is built even around an empty operand.
Parser::NodePointer Parser::parseBinaryLevel(const BinaryLevel& level)
{
    if (isEmpty()) {
        return emptyNode;
    }
    NodePointer left = (this->*level.leftOperand)();
    if (level.needsLeftOperand && !left) {
        return emptyNode;
    }
    while (!tokens.isEnd(0) && !isEnd()) {
        const TokenType type = currentToken->getType();
        const BinaryOperator* match = nullptr;
        for (const auto& candidate : level.operators) {
            if (candidate.type == type) {
                match = &candidate;
                break;
            }
        }
        if (!match) {
            break;
        }
        nextToken();
        NodePointer right = (this->*level.rightOperand)();
        left = ((*nodeFactory).*(match->create))(passable, currentToken, std::move(left), std::move(right));
    }
    return left;
}

// or -> and {"||" condition}
Parser::NodePointer Parser::parseOr()
{
    static const BinaryLevel level{
        &Parser::parseAnd, &Parser::parseCondition, {{TokenType::IF_OR, &Nodes::NodeFactory::CreateIfOrNode}}, false};
    return parseBinaryLevel(level);
}

// and -> bitwiseOr {"&&" condition}
Parser::NodePointer Parser::parseAnd()
{
    static const BinaryLevel level{&Parser::parseBitwiseOr,
                                   &Parser::parseCondition,
                                   {{TokenType::IF_AND, &Nodes::NodeFactory::CreateIfAndNode}},
                                   false};
    return parseBinaryLevel(level);
}

// bitwiseOr -> bitwiseXOr {"|" condition}
Parser::NodePointer Parser::parseBitwiseOr()
{
    static const BinaryLevel level{&Parser::parseBitwiseXOr,
                                   &Parser::parseCondition,
                                   {{TokenType::BITWISE_OR, &Nodes::NodeFactory::CreateBitwiseOrNode}},
                                   false};
    return parseBinaryLevel(level);
}

// bitwiseXOr -> bitwiseAnd {"^" condition}
Parser::NodePointer Parser::parseBitwiseXOr()
{
    static const BinaryLevel level{&Parser::parseBitwiseAnd,
                                   &Parser::parseCondition,
                                   {{TokenType::BITWISE_XOR, &Nodes::NodeFactory::CreateBitwiseXORNode}},
                                   false};
    return parseBinaryLevel(level);
}

// bitwiseAnd -> greater {"&" condition}
Parser::NodePointer Parser::parseBitwiseAnd()
{
    static const BinaryLevel level{&Parser::parseGreaterThanAndGreaterThanOrEqual,
                                   &Parser::parseCondition,
                                   {{TokenType::BITWISE_AND, &Nodes::NodeFactory::CreateBitwiseAndNode}},
                                   false};
    return parseBinaryLevel(level);
}

// greater -> less {(">" | ">=") additive}
Parser::NodePointer Parser::parseGreaterThanAndGreaterThanOrEqual()
{
    static const BinaryLevel level{&Parser::parseLessThanAndLessThanOrEqual,
                                   &Parser::parseExpression,
                                   {{TokenType::IF_OVER, &Nodes::NodeFactory::CreateIfOverNode},
                                    {TokenType::IF_OVER_OR_EQUAL, &Nodes::NodeFactory::CreateIfOverOrEqualNode}},
                                   true};
    return parseBinaryLevel(level);
}

// less -> equal {("<" | "<=") additive}
Parser::NodePointer Parser::parseLessThanAndLessThanOrEqual()
{
    static const BinaryLevel level{&Parser::parseEqualAndEqualNot,
                                   &Parser::parseExpression,
                                   {{TokenType::IF_UNDER, &Nodes::NodeFactory::CreateIfUnderNode},
                                    {TokenType::IF_UNDER_OR_EQUAL, &Nodes::NodeFactory::CreateIfUnderOrEqualNode}},
                                   true};
    return parseBinaryLevel(level);
}

// equal -> shift {("==" | "!=") additive}
Parser::NodePointer Parser::parseEqualAndEqualNot()
{
    static const BinaryLevel level{&Parser::parseBitwiseLeftRight,
                                   &Parser::parseExpression,
                                   {{TokenType::IF_EQUAL, &Nodes::NodeFactory::CreateIfEqualNode},
                                    {TokenType::IF_NOT_EQUAL, &Nodes::NodeFactory::CreateIfNotEqualNode}},
                                   true};
    return parseBinaryLevel(level);
}

// shift -> additive {("<<" | ">>") additive}
Parser::NodePointer Parser::parseBitwiseLeftRight()
{
    static const BinaryLevel level{&Parser::parseExpression,
                                   &Parser::parseExpression,
                                   {{TokenType::LEFT_SHIFT, &Nodes::NodeFactory::CreateLeftShiftNode},
                                    {TokenType::RIGHT_SHIFT, &Nodes::NodeFactory::CreateRightShiftNode}},
                                   false};
    return parseBinaryLevel(level);
}

// additive -> term {("+" | "-") term}
Parser::NodePointer Parser::parseExpression()
{
    static const BinaryLevel level{
        &Parser::parseTerm,
        &Parser::parseTerm,
        {{TokenType::ADD, &Nodes::NodeFactory::CreateAddNode}, {TokenType::SUB, &Nodes::NodeFactory::CreateSubNode}},
        false};
    return parseBinaryLevel(level);
}

// term -> factor {("*" | "/" | "%") factor}
Parser::NodePointer Parser::parseTerm()
{
    static const BinaryLevel level{&Parser::parseFactor,
                                   &Parser::parseFactor,
                                   {{TokenType::MUL, &Nodes::NodeFactory::CreateMulNode},
                                    {TokenType::DIV, &Nodes::NodeFactory::CreateDivNode},
                                    {TokenType::MOD, &Nodes::NodeFactory::CreateModNode}},
                                   false};
    return parseBinaryLevel(level);
}

// factor -> "(" expression ")" | ("+" | "-" | "!" | "~") factor | value
Parser::NodePointer Parser::parseFactor()
{
    if (isEmpty()) {
        return emptyNode;
    }
    switch (currentToken->getType()) {
    case TokenType::OPEN_BRACKET: {
        nextToken();
        NodePointer inner = parseBoolean();
        if (!expect(TokenType::CLOSE_BRACKET)) {
            return emptyNode;
        }
        return createBracketNode(passable, std::move(inner));
    }
    case TokenType::ADD: {
        // Unary plus builds nothing.
        nextToken();
        const NestingLevel level(*this);
        return level ? parseFactor() : emptyNode;
    }
    case TokenType::SUB:
        return parseUnary(&Nodes::NodeFactory::CreateUnaryMinusNode);
    case TokenType::NOT:
        return parseUnary(&Nodes::NodeFactory::CreateUnaryNotNode);
    case TokenType::BITWISE_COMPLEMENT:
        return parseUnary(&Nodes::NodeFactory::CreateBitwiseComplementNode);
    default:
        return parseValue();
    }
}

// The node carries the token after its operand.
Parser::NodePointer Parser::parseUnary(CreateUnary create)
{
    nextToken();
    const NestingLevel level(*this);
    if (!level) {
        return emptyNode;
    }
    NodePointer operand = parseFactor();
    return ((*nodeFactory).*create)(passable, currentToken, std::move(operand));
}

// value -> number | name "(" arguments ")" indexes | text | name ("++" | "--") | name indexes
// Every token that is not a number is taken as a name by its text, so the
// next token decides before a text literal is recognised.
Parser::NodePointer Parser::parseValue()
{
    if (isEmpty()) {
        return emptyNode;
    }
    const std::string& text = currentToken->getContent();
    if (Helpers::TypeDetector::isNumeric(text)) {
        NodePointer number = nodeFactory->CreateNumberNode(passable, currentToken, text);
        nextToken();
        return number;
    }
    const TokenPointer next = peakToken();
    const TokenType nextType = next ? next->getType() : TokenType::WORD;
    if (next && nextType == TokenType::OPEN_BRACKET) {
        return parseCall(text);
    }
    std::string name = text;
    if (next && nextType == TokenType::OPEN_SQUARE_BRACKET) {
        NodePointer variable = inFrame(nodeFactory->CreateGetVarNode(passable, currentToken, name));
        nextToken();
        return parseSquareBrackets(std::move(variable));
    }
    if (isCurrent(TokenType::TEXT)) {
        nextToken();
        return nodeFactory->CreateTextNode(passable, currentToken, name);
    }
    if (next && (nextType == TokenType::INCREMENT || nextType == TokenType::DECREMENT)) {
        NodePointer variable = inFrame(nodeFactory->CreateGetVarNode(passable, currentToken, name));
        NodePointer change = nextType == TokenType::INCREMENT
                                 ? nodeFactory->CreateIncrementNode(passable, currentToken, std::move(variable))
                                 : nodeFactory->CreateDecrementNode(passable, currentToken, std::move(variable));
        nextToken();
        nextToken();
        return change;
    }
    NodePointer variable = inFrame(nodeFactory->CreateGetVarNode(passable, currentToken, name));
    nextToken();
    return parseSquareBrackets(std::move(variable));
}

// call -> name "(" arguments ")" indexes; the call carries the token after the ")".
Parser::NodePointer Parser::parseCall(const std::string& text)
{
    std::string name = text;
    nextToken();
    expect(TokenType::OPEN_BRACKET);
    NodeList arguments = parseArguments();
    if (!expect(TokenType::CLOSE_BRACKET)) {
        return emptyNode;
    }
    NodePointer call =
        nodeFactory->CreateGetFuncNode(passable, currentToken, std::move(name), functions, std::move(arguments));
    return parseSquareBrackets(std::move(call));
}

// indexes -> {"[" expression "]"} ["=" expression [";"]]
// Element reads chain with the first index innermost; an element assignment
// is a statement of its own and consumes the ";" after its value.
Parser::NodePointer Parser::parseSquareBrackets(NodePointer base)
{
    if (isEmpty() || !isCurrent(TokenType::OPEN_SQUARE_BRACKET)) {
        return base;
    }
    NodeList indexes;
    while (accept(TokenType::OPEN_SQUARE_BRACKET)) {
        indexes.push_back(parseBoolean());
        if (!expect(TokenType::CLOSE_SQUARE_BRACKET)) {
            return emptyNode;
        }
    }
    if (accept(TokenType::EQUAL)) {
        NodePointer value = parseBoolean();
        acceptSemicolon();
        NodePointer assignment = nodeFactory->CreateArraySetNode(passable, currentToken, std::move(base),
                                                                 std::move(indexes), std::move(value));
        return createSemicolonNode(passable, std::move(assignment));
    }
    NodePointer element = std::move(base);
    for (auto& index : indexes) {
        element = nodeFactory->CreateArrayGetNode(passable, currentToken, std::move(element), std::move(index));
    }
    return element;
}

} // namespace OrvoInterpreter
