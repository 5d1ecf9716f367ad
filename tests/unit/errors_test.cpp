// Error records, their printed lines, the message texts of every builder,
// the stack trace and the run context.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "errorreporting/error.h"
#include "errorreporting/errorfactory.h"
#include "errorreporting/errors.h"
#include "errorreporting/errortypestringfactory.h"
#include "errorreporting/stacktrace.h"
#include "errorreporting/stacktracemanager.h"
#include "passable.h"
#include "tokens/lineinfo.h"
#include "tokens/token.h"
#include "variables/variablestringfactory.h"

using namespace OrvoInterpreter;
using ErrorReporting::Error;
using ErrorReporting::ErrorFactory;
using Types::VarType;

namespace {

// Makes a token of which only the location matters to these tests. The character number defaults
// to 0 because a message leaves the character part out for 0, so tokenAt(4) adds just " at line
// number 4".
std::shared_ptr<Tokens::Token> tokenAt(long long line, long long character = 0)
{
    return std::make_shared<Tokens::Token>(
        "x", Types::TokenType::WORD, std::make_shared<Tokens::LineInfo>("", line, character));
}

// One row for one builder call. The detail holds neither the kind text nor the location, because
// the test puts those around it.
struct BuilderCase {
    std::string label;
    // The factory and the token come in as parameters, so the table can be made without either and
    // each row is run with the same pair.
    std::function<std::shared_ptr<Error>(const ErrorFactory&, const std::shared_ptr<Tokens::Token>&)> build;
    ErrorTypes kind;
    std::string detail;
};

// The texts are compared character by character, so blanks and periods count as much as words.
// Arguments written as "ignored" or "unused", and the "a" and "b" given to
// couldNotConvertStringToNumber, must not turn up in the detail.
std::vector<BuilderCase> builderCases()
{
    using T = const std::shared_ptr<Tokens::Token>&;
    using F = const ErrorFactory&;
    // An empty extra has its own meaning in each builder. For invalidArgument it keeps the period,
    // as in "Invalid argument in 'mid'.", while outOfRange drops the period with it. An empty
    // variable name likewise removes the quotes or the name from the sentence, as the unnamed rows
    // show.
    return {
        { "invalidArgument with extra",
            [](F f, T t) { return f.invalidArgument(t, ErrorTypes::FUNCTION_ERROR, "mid", "stod"); },
            ErrorTypes::FUNCTION_ERROR, "Invalid argument in 'mid'.stod" },
        { "invalidArgument with empty extra keeps the period",
            [](F f, T t) { return f.invalidArgument(t, ErrorTypes::FUNCTION_ERROR, "mid", ""); },
            ErrorTypes::FUNCTION_ERROR, "Invalid argument in 'mid'." },
        { "invalidArgument without extra",
            [](F f, T t) { return f.invalidArgument(t, ErrorTypes::RUNTIME_ERROR, "mid"); }, ErrorTypes::RUNTIME_ERROR,
            "Invalid argument in 'mid'" },
        { "outOfRange with extra", [](F f, T t) { return f.outOfRange(t, "mid", "stoi"); }, ErrorTypes::FUNCTION_ERROR,
            "Out of range in 'mid'. stoi" },
        { "outOfRange with empty extra", [](F f, T t) { return f.outOfRange(t, "mid", ""); },
            ErrorTypes::FUNCTION_ERROR, "Out of range in 'mid'" },
        { "requiresArguments is singular for 2", [](F f, T t) { return f.requiresArguments(t, "len", "ignored", 2); },
            ErrorTypes::FUNCTION_ERROR, "'len' function requires 2 argument" },
        { "requiresArguments for 0", [](F f, T t) { return f.requiresArguments(t, "len", "", 0); },
            ErrorTypes::FUNCTION_ERROR, "'len' function requires 0 argument" },
        { "firstParameterIsNotTypeOfArray", [](F f, T t) { return f.firstParameterIsNotTypeOfArray(t, "a", "unset"); },
            ErrorTypes::FUNCTION_ERROR, "a variable is not an array in 'unset'" },
        { "requiresAtLeastXArguments says no at least",
            [](F f, T t) { return f.requiresAtLeastXArguments(t, "max", 1); }, ErrorTypes::FUNCTION_ERROR,
            "'max' function requires 1 argument" },
        { "couldNotParseTime", [](F f, T t) { return f.couldNotParseTime(t, "date"); }, ErrorTypes::FUNCTION_ERROR,
            "Could not parse time in 'date'" },
        { "functionNotDeclared", [](F f, T t) { return f.functionNotDeclared(t, "foo"); }, ErrorTypes::RUNTIME_ERROR,
            "Function 'foo' not declared" },
        { "invalidExpression ignores the kind given",
            [](F f, T t) { return f.invalidExpression(ErrorTypes::WARNING, t, "AddNode"); }, ErrorTypes::RUNTIME_ERROR,
            "Invalid expression in 'AddNode'" },
        { "variableNotDeclared", [](F f, T t) { return f.variableNotDeclared(t, "x"); }, ErrorTypes::RUNTIME_ERROR,
            "Variable 'x' not declared" },
        { "constantNotDeclared reads as a variable", [](F f, T t) { return f.constantNotDeclared(t, "C"); },
            ErrorTypes::RUNTIME_ERROR, "Variable 'C' not declared" },
        { "failedToCompare by name", [](F f, T t) { return f.failedToCompare(t, "IfNode"); }, ErrorTypes::RUNTIME_ERROR,
            "Failed to compare in 'IfNode'" },
        { "failedToCompare with null", [](F f, T t) { return f.failedToCompare(t, "unused", "x", VarType::DOUBLE); },
            ErrorTypes::RUNTIME_ERROR, "Cannot compare variable 'x' type of double to null variable" },
        { "failedToCompare two kinds",
            [](F f, T t) { return f.failedToCompare(t, "ifEqual", "a", VarType::ARRAY, VarType::STRING); },
            ErrorTypes::RUNTIME_ERROR, "ifEqual : Cannot compare variable 'a' type of array to string" },
        { "syntaxError", [](F f, T t) { return f.syntaxError(t, "expected ;"); }, ErrorTypes::PARSER_ERROR,
            "Syntax error: expected ;" },
        { "couldNotConvertStringToNumber named",
            [](F f, T t) { return f.couldNotConvertStringToNumber(t, "s", "a", "b"); }, ErrorTypes::RUNTIME_ERROR,
            "Could not convert variable 's' string to number" },
        { "couldNotConvertStringToNumber unnamed",
            [](F f, T t) { return f.couldNotConvertStringToNumber(t, "", "a", "b"); }, ErrorTypes::RUNTIME_ERROR,
            "Could not convert variable string to number" },
        { "couldNotConvert with extra",
            [](F f, T t) { return f.couldNotConvert(t, "a", "toDouble", VarType::DOUBLE, "why"); },
            ErrorTypes::RUNTIME_ERROR, "toDouble could not convert variable 'a' to double.why" },
        { "couldNotConvert without extra",
            [](F f, T t) { return f.couldNotConvert(t, "a", "toDouble", VarType::DOUBLE, ""); },
            ErrorTypes::RUNTIME_ERROR, "toDouble could not convert variable 'a' to double" },
        { "cannotCallFunction without extra",
            [](F f, T t) { return f.cannotCallFunction(t, "s", VarType::STRING, "sort", ""); },
            ErrorTypes::RUNTIME_ERROR, "Cannot call 'sort' method in 's' string variable" },
        { "cannotCallFunction with extra",
            [](F f, T t) { return f.cannotCallFunction(t, "s", VarType::STRING, "sort", "why"); },
            ErrorTypes::RUNTIME_ERROR, "Cannot call 'sort' method in 's' string variable. why" },
        { "cannotCallFunction with an unknown kind leaves two blanks",
            [](F f, T t) { return f.cannotCallFunction(t, "s", static_cast<VarType>(9), "sort", ""); },
            ErrorTypes::RUNTIME_ERROR, "Cannot call 'sort' method in 's'  variable" },
        { "otherFunctionError", [](F f, T t) { return f.otherFunctionError(t, "dir", "boom"); },
            ErrorTypes::FUNCTION_ERROR, "'dir' :boom" },
        { "otherFunctionError with empty extra", [](F f, T t) { return f.otherFunctionError(t, "dir", ""); },
            ErrorTypes::FUNCTION_ERROR, "'dir' :" },
        { "unmatchedSpecifiedNumberOfArguments",
            [](F f, T t) { return f.unmatchedSpecifiedNumberOfArguments(t, "ignored"); }, ErrorTypes::RUNTIME_ERROR,
            "Unmatched specified number of arguments" },
        { "outOfBounds", [](F f, T t) { return f.outOfBounds(t, "s"); }, ErrorTypes::RUNTIME_ERROR,
            "Out of bounds error in 's'" },
        { "variableDeclared", [](F f, T t) { return f.variableDeclared(t, "x"); }, ErrorTypes::RUNTIME_ERROR,
            "Cannot redeclare variable 'x'" },
        { "constantDeclared", [](F f, T t) { return f.constantDeclared(t, "C"); }, ErrorTypes::RUNTIME_ERROR,
            "Constant 'C' already declared" },
        { "cannotChangeConstant", [](F f, T t) { return f.cannotChangeConstant(t, "x"); }, ErrorTypes::RUNTIME_ERROR,
            "Cannot reassign constant 'x'" },
        { "isNotAnArray has no blank before is", [](F f, T t) { return f.isNotAnArray(t, "x"); },
            ErrorTypes::RUNTIME_ERROR, "Variable xis not an array" },
        { "isNotAnArray unnamed", [](F f, T t) { return f.isNotAnArray(t, ""); }, ErrorTypes::RUNTIME_ERROR,
            "Variable is not an array" },
        { "argumentMustBeNumberType has no blank before must",
            [](F f, T t) { return f.argumentMustBeNumberType(t, "n"); }, ErrorTypes::RUNTIME_ERROR,
            "Argument nmust be number type" },
        { "argumentMustBeNumberType unnamed", [](F f, T t) { return f.argumentMustBeNumberType(t, ""); },
            ErrorTypes::RUNTIME_ERROR, "Argument must be number type" },
        { "cannotReadFile puts the file first", [](F f, T t) { return f.cannotReadFile(t, "import", "a.oc"); },
            ErrorTypes::RUNTIME_ERROR, "Cannot read file 'a.oc' in function 'import'" },
        { "maximumCallDepthExceeded", [](F f, T t) { return f.maximumCallDepthExceeded(t, "f"); },
            ErrorTypes::RUNTIME_ERROR, "Maximum call depth exceeded in 'f'" },
    };
}

} // namespace

// Checks the stored parts of each record first and the whole line last, so a failure shows whether
// a part or the joining of the parts is wrong. The outOfBounds row, for example, must print
// "RUNTIME_ERROR: Out of bounds error in 's' at line number 4".
TEST(ErrorFactoryTest, EveryBuilderGivesItsKindTextAndLocation)
{
    const ErrorFactory factory;
    const auto token = tokenAt(4);
    const ErrorReporting::ErrorTypeStringFactory kindNames;
    for (const auto& testCase : builderCases()) {
        // All rows go through the same checks, so only the label tells which row failed.
        SCOPED_TRACE(testCase.label);
        const auto error = testCase.build(factory, token);
        // A fatal check, since the lines below dereference the pointer. It ends the whole test, so
        // the rows after a null record are not tried.
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->getType(), testCase.kind);
        EXPECT_EQ(error->getError(), testCase.detail);
        // Compares pointers: the record holds the very token it was given and not an equal copy.
        EXPECT_EQ(error->getToken(), token);
        // The kind text is taken from ErrorTypeStringFactory, so this checks how the line is put
        // together from it. MessageSuffixes spells out several kind texts as literals.
        EXPECT_EQ(error->getMessage(),
            kindNames.createErrorString(testCase.kind) + ": " + testCase.detail + " at line number 4");
    }
}

TEST(ErrorFactoryTest, InvalidIndexNeverCarriesALocation)
{
    const auto error = ErrorFactory().invalidIndex(tokenAt(4), "a");
    EXPECT_EQ(error->getType(), ErrorTypes::RUNTIME_ERROR);
    EXPECT_EQ(error->getToken(), nullptr);
    EXPECT_EQ(error->getMessage(), "RUNTIME_ERROR: Invalid index on 'a'");
}

// A null token must pass through the builder without being dereferenced. The message then ends
// after the detail, as it does for a token with a negative line.
TEST(ErrorFactoryTest, BuildersAcceptAnEmptyToken)
{
    EXPECT_EQ(
        ErrorFactory().variableNotDeclared(nullptr, "x")->getMessage(), "RUNTIME_ERROR: Variable 'x' not declared");
}

// The rows use plain numbers, so the values of the enumeration are pinned together with the words:
// a renumbered VarType fails here even when the switch is right. 6 and -1 are the nearest numbers
// outside the range on either side.
TEST(VariableStringFactoryTest, KindTexts)
{
    const Variables::VariableStringFactory factory;
    const std::vector<std::pair<int, std::string>> cases = {
        { 0, "integer" },
        { 1, "double" },
        { 2, "string" },
        { 3, "array" },
        { 4, "none" },
        { 5, "json" },
        { 6, "" },
        { -1, "" },
        { 9, "" },
    };
    // The number is printed on failure because three rows expect the same empty text, which would
    // not tell them apart.
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(factory.toString(static_cast<VarType>(value)), text) << value;
    }
}

TEST(ErrorTest, MessageSuffixes)
{
    struct Case {
        std::string label;
        // The record is held by value in a const table, so getMessage has to work on a const
        // Error.
        Error error;
        std::string message;
    };
    const std::vector<Case> cases = {
        { "empty detail leaves two blanks", Error(ErrorTypes::RUNTIME_ERROR, "", tokenAt(5)),
            "RUNTIME_ERROR:  at line number 5" },
        { "line 0 still prints", Error(ErrorTypes::RUNTIME_ERROR, "d", tokenAt(0)),
            "RUNTIME_ERROR: d at line number 0" },
        { "negative line prints nothing", Error(ErrorTypes::RUNTIME_ERROR, "d", tokenAt(-1)), "RUNTIME_ERROR: d" },
        { "character number has no blank", Error(ErrorTypes::RUNTIME_ERROR, "d", tokenAt(3, 7)),
            "RUNTIME_ERROR: d at line number 3 on character7" },
        { "character without line", Error(ErrorTypes::RUNTIME_ERROR, "d", tokenAt(-2, 7)),
            "RUNTIME_ERROR: d on character7" },
        { "no token", Error(ErrorTypes::ERROR, "d"), "ERROR: d" },
        { "empty token", Error(ErrorTypes::ERROR, "d", nullptr), "ERROR: d" },
        { "token without LineInfo",
            Error(ErrorTypes::ERROR, "d", std::make_shared<Tokens::Token>("x", Types::TokenType::WORD, nullptr)),
            "ERROR: d" },
        { "unknown kind", Error(static_cast<ErrorTypes>(9), "d"), "UNKNOWN ERROR: d" },
        { "default record", Error(), "INFO: " },
        { "every kind text", Error(ErrorTypes::WARNING, "w"), "WARNING: w" },
        { "statement kind", Error(ErrorTypes::STATEMENT_ERROR, "s"), "STATEMENT_ERROR: s" },
    };
    // The check is not fatal, so one wrong row does not hide the results of the others.
    for (const auto& testCase : cases) {
        EXPECT_EQ(testCase.error.getMessage(), testCase.message) << testCase.label;
    }
}

// The record gets 5 as a character number of its own, while the LineInfo of its token says 0. The
// message follows the LineInfo, so no character part appears at first.
TEST(ErrorTest, PrintsTheCharacterNumberOfTheLineInfoNotTheCopy)
{
    const auto token = tokenAt(3, 0);
    const Error error(ErrorTypes::RUNTIME_ERROR, "d", token, "", 5);
    EXPECT_EQ(error.getMessage(), "RUNTIME_ERROR: d at line number 3");
    // The record is already built when the LineInfo changes. The next message shows the 2, so the
    // text is put together at each getMessage call from the shared token and is not stored.
    token->getLineInfo()->setCharNumber(2);
    EXPECT_EQ(error.getMessage(), "RUNTIME_ERROR: d at line number 3 on character2");
}

// add also takes a bare text and wraps it in a record of kind ERROR. That record has no token, so
// nothing follows the text in its message.
TEST(ErrorManagerTest, BareTextIsAnErrorWithoutLocation)
{
    ErrorReporting::ErrorManager manager;
    EXPECT_EQ(manager.count(), 0);
    manager.add("transfer failed");
    // Fatal, because the next line indexes the list, which is undefined behaviour when the list is
    // empty.
    ASSERT_EQ(manager.count(), 1);
    EXPECT_EQ(manager.get()[0]->getMessage(), "ERROR: transfer failed");
}

// Uses both forms of add to show that they fill one list in the order of the calls.
TEST(ErrorManagerTest, KeepsInsertionOrderAndHandsOutCopies)
{
    ErrorReporting::ErrorManager manager;
    manager.add(std::make_shared<Error>(ErrorTypes::RUNTIME_ERROR, "first"));
    manager.add("second");
    // auto makes this a separate list, so clearing it below must leave both records with the
    // manager.
    auto copy = manager.get();
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[0]->getError(), "first");
    EXPECT_EQ(copy[1]->getError(), "second");
    copy.clear();
    EXPECT_EQ(manager.count(), 2);
}

TEST(StackTraceTest, ToString)
{
    using ErrorReporting::StackTrace;
    EXPECT_EQ(StackTrace("Global scope", std::make_shared<Tokens::LineInfo>("", 12, 0)).toString(),
        "Global scope at line number 12");
    EXPECT_EQ(StackTrace("f", std::make_shared<Tokens::LineInfo>("", 0, 0)).toString(), "f at line number 0");
    EXPECT_EQ(
        StackTrace("f", std::make_shared<Tokens::LineInfo>("", 3, 7)).toString(), "f at line number 3 on character7");
    EXPECT_EQ(StackTrace("f", std::make_shared<Tokens::LineInfo>("", -1, 0)).toString(), "f");
    EXPECT_EQ(StackTrace("f", nullptr).toString(), "f");
}

// An empty stack may be asked and popped: top answers null and pop changes nothing, so callers
// need not check isEmpty first.
TEST(StackTraceManagerTest, LastInFirstOutAndSafeWhenEmpty)
{
    ErrorReporting::StackTraceManager manager;
    EXPECT_TRUE(manager.isEmpty());
    EXPECT_EQ(manager.top(), nullptr);
    // The pop on the empty stack must also leave it usable, which the pushes and pops below
    // confirm.
    manager.pop();
    auto inner = std::make_shared<ErrorReporting::StackTrace>("f", nullptr);
    auto outer = std::make_shared<ErrorReporting::StackTrace>("Global scope", nullptr);
    // inner goes in first and so lies at the bottom. The stack orders entries by the time of the
    // push and takes no notice of their names.
    manager.push(inner);
    manager.push(outer);
    // Compares pointers, so top must hand back the same entry that was pushed.
    EXPECT_EQ(manager.top(), outer);
    manager.pop();
    EXPECT_EQ(manager.top(), inner);
    manager.pop();
    EXPECT_TRUE(manager.isEmpty());
}

// Each Passable makes its own error manager, error factory and stack trace manager. This keeps
// runs apart: an error recorded through the first must not be counted by the second.
TEST(PassableTest, TwoRunsShareNothing)
{
    const Passable first;
    const Passable second;
    // Fatal, since the error manager is dereferenced below.
    ASSERT_NE(first.getErrorManager(), nullptr);
    ASSERT_NE(first.getErrorFactory(), nullptr);
    ASSERT_NE(first.getStackTraceManager(), nullptr);
    // Both objects are const and an error can still be added, because const covers the Passable
    // and not the manager its pointer leads to.
    first.getErrorManager()->add("e");
    EXPECT_EQ(first.getErrorManager()->count(), 1);
    EXPECT_EQ(second.getErrorManager()->count(), 0);
    // The factory and the trace manager are compared by address, since the test records nothing in
    // them that could be counted.
    EXPECT_NE(first.getErrorFactory(), second.getErrorFactory());
    EXPECT_NE(first.getStackTraceManager(), second.getStackTraceManager());
}
