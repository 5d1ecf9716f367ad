// Missing argument nodes in the console, file and shell built-ins. The parser
// never leaves a hole in a call's arguments, so only a hand-built call shows
// which of them stop, skip or answer 0.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "functions/command.h"
#include "functions/dirfunction.h"
#include "functions/fileexists.h"
#include "functions/fileread.h"
#include "functions/filewrite.h"
#include "functions/print.h"
#include "functions/scan.h"
#include "functions/sleepfunction.h"
#include "nodes_fixture.h"

namespace {

using namespace NodesTesting;
using Functions::Function;

class ConsoleFunctionsTest : public NodesTest {
protected:
    // Builds a new function object on the current passable and runs it with global as both scopes.
    // toObject turns the result into a pointer, which is null when the built-in gave no value.
    template <typename FunctionClass>
    VariablePointer call(const Function::NodeList& arguments) const
    {
        FunctionClass function(passable);
        return function.execute(token, global, global, arguments).toObject(passable);
    }

    std::string invalidArgument(const std::string& name) const
    {
        // The 7 is the line of the fixture's token, which call hands to the built-in.
        return "RUNTIME_ERROR: Invalid argument in '" + name + "' at line number 7";
    }
};

TEST_F(ConsoleFunctionsTest, PrintStopsAtAMissingNodeKeepingEarlierLines)
{
    const auto later = giving(newText("b"));
    testing::internal::CaptureStdout();
    const VariablePointer result = call<Functions::Print>({ giving(newText("a")), nullptr, later });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "a\n");
    EXPECT_EQ(result, nullptr);
    // Print works node by node: "a" is already out when the hole is met, and the node behind the
    // hole never runs.
    EXPECT_EQ(later->runs, 0);
    EXPECT_EQ(messages(), std::vector<std::string>{ invalidArgument("print") });
}

TEST_F(ConsoleFunctionsTest, ScanPassesOverAMissingNodeWithoutReadingALine)
{
    const VariablePointer target = newText("old");
    std::istringstream input("first\nsecond\n");
    // Scan reads from std::cin, so its buffer is swapped for the test text. It has to be put back
    // before input goes out of scope, or std::cin would be left with a destroyed buffer.
    std::streambuf* const standardInput = std::cin.rdbuf(input.rdbuf());
    const VariablePointer result = call<Functions::Scan>({ nullptr, giving(target) });
    std::cin.rdbuf(standardInput);
    EXPECT_EQ(result, nullptr);
    // Had the hole used up a line, the target would hold "second".
    EXPECT_EQ(target->toString(), "first");
    EXPECT_TRUE(messages().empty());
}

TEST_F(ConsoleFunctionsTest, CommandRunsTheFirstPresentNodeOnly)
{
    const auto later = giving(newText("exit 5"));
    const VariablePointer status = call<Functions::Command>({ nullptr, giving(newText("exit 2")), later });
    ASSERT_NE(status, nullptr);
    // The number is the raw wait status and not the exit code: exit 2 gives 2 * 256 = 512.
    EXPECT_EQ(status->toDouble(), 512);
    EXPECT_EQ(later->runs, 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(ConsoleFunctionsTest, CommandWithOnlyMissingNodesDoesNothing)
{
    EXPECT_EQ(call<Functions::Command>({ nullptr, nullptr }), nullptr);
    EXPECT_TRUE(messages().empty());
}

TEST_F(ConsoleFunctionsTest, FileWriteWithAMissingNodeAnswersZeroAndEvaluatesNothing)
{
    const auto path = giving(newText("/tmp/never-written"));
    const VariablePointer result = call<Functions::FileWrite>({ path, nullptr });
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->toString(), "0");
    // The path node is present and comes first, yet it has not run, so the nodes are checked
    // before the first one is evaluated.
    EXPECT_EQ(path->runs, 0);
    EXPECT_EQ(messages(), std::vector<std::string>{ invalidArgument("fileWrite") });
}

TEST_F(ConsoleFunctionsTest, SingleArgumentFunctionsRefuseAMissingNode)
{
    struct Case {
        std::string name;
        // A pointer to member lets one table hold a different instantiation of call in each row.
        VariablePointer (ConsoleFunctionsTest::*call)(const Function::NodeList&) const;
    };
    const std::vector<Case> cases = {
        { "fileRead", &ConsoleFunctionsTest::call<Functions::FileRead> },
        { "fileExists", &ConsoleFunctionsTest::call<Functions::FileExists> },
        { "dir", &ConsoleFunctionsTest::call<Functions::DirFunction> },
        { "sleep", &ConsoleFunctionsTest::call<Functions::SleepFunction> },
    };
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        // call reads passable from the fixture, so a new one for each row keeps the earlier row's
        // error out of the comparison.
        passable = std::make_shared<Passable>();
        EXPECT_EQ((this->*refusal.call)({ nullptr }), nullptr);
        EXPECT_EQ(messages(), std::vector<std::string>{ invalidArgument(refusal.name) });
    }
}

} // namespace
