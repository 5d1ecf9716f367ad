// The text built-ins below the script surface: Replace, which no script can
// reach, missing argument nodes, which the parser never leaves, and result
// objects, which a script cannot compare.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "functions/replace.h"
#include "functions/str.h"
#include "functions/strcomp.h"
#include "functions/trim.h"
#include "nodes_fixture.h"
#include "variables/vartype.h"

namespace {

using namespace NodesTesting;
using Functions::Function;

// The interpreter state, the call token, the global scope and the helpers that make nodes and
// values come from the base fixture.
class TextFunctionsTest : public NodesTest {
protected:
    // The function class appears in no parameter, so each call must name it. A new function object
    // is made every time, so nothing carries over between calls.
    template <typename FunctionClass>
    VariablePointer call(const Function::NodeList& arguments) const
    {
        FunctionClass function(passable);
        return function.execute(token, global, global, arguments).toObject(passable);
    }
};

TEST_F(TextFunctionsTest, ReplaceChangesOnlyTheFirstOccurrence)
{
    struct Case {
        std::string text, search, replacement, expected;
    };
    // Besides the plain cases, these fix the edges: a search text longer than the text finds
    // nothing, an empty search text matches at position 0, so "hello" becomes ">hello", and an
    // empty replacement deletes one match, so "hello" becomes "helo".
    const std::vector<Case> cases = {
        { "a-b-c", "-", "+", "a+b-c" },
        { "hello", "ll", "LL", "heLLo" },
        { "hello", "xyz", "!", "hello" },
        { "hello", "hello!", "!", "hello" },
        { "", "a", "b", "" },
        { "hello", "", ">", ">hello" },
        { "hello", "l", "", "helo" },
    };
    for (const Case& testCase : cases) {
        const VariablePointer result = call<Functions::Replace>(
            { giving(newText(testCase.text)), giving(newText(testCase.search)), giving(newText(testCase.replacement)) });
        // Stops the test on null, since the next line dereferences the result.
        ASSERT_NE(result, nullptr) << testCase.text << " / " << testCase.search;
        EXPECT_EQ(result->toString(), testCase.expected) << testCase.text << " / " << testCase.search;
    }
    // Finding no match and getting empty texts are ordinary results, not errors.
    EXPECT_TRUE(messages().empty());
}

TEST_F(TextFunctionsTest, ReplaceReportsUnderItsOwnName)
{
    EXPECT_EQ(call<Functions::Replace>({ giving(newText("a")) }), nullptr);
    EXPECT_EQ(messages(),
              std::vector<std::string>{ "FUNCTION_ERROR: 'replace' function requires 3 argument at line number 7" });
}

TEST_F(TextFunctionsTest, StrCmpWithAMissingNodeEvaluatesNeither)
{
    // Kept in a variable so that its run count can be read after the call.
    const auto first = giving(newText("a"));
    EXPECT_EQ(call<Functions::StrComp>({ first, nullptr }), nullptr);
    EXPECT_EQ(first->runs, 0);
    // The message uses the script name strCmp, not the class name StrComp.
    EXPECT_EQ(messages(), std::vector<std::string>{ "RUNTIME_ERROR: Invalid argument in 'strCmp' at line number 7" });
}

TEST_F(TextFunctionsTest, ResultsAreNewTextValuesEvenWhenNothingChanged)
{
    const VariablePointer argument = newText("abc");
    const VariablePointer copy = call<Functions::Str>({ giving(argument) });
    ASSERT_NE(copy, nullptr);
    // Compares the pointers, not the texts: the result must be another object even though its text
    // is equal.
    EXPECT_NE(copy, argument);
    EXPECT_EQ(copy->toString(), "abc");
    EXPECT_EQ(copy->getName(), "");

    const VariablePointer trimmed = call<Functions::Trim>({ giving(newNumber(5)) });
    ASSERT_NE(trimmed, nullptr);
    // Trim turns a number into text: 5 comes back as the string "5", not as a number.
    EXPECT_EQ(trimmed->getType(), Types::VarType::STRING);
    EXPECT_EQ(trimmed->toString(), "5");
}

} // namespace
