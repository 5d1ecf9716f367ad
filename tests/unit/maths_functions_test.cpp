// Missing argument nodes and returned objects in the maths, type-test and
// conversion built-ins. The parser never leaves a hole in a call's arguments
// and a script cannot compare objects, so only hand-built calls show these.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "functions/abs.h"
#include "functions/isarraytype.h"
#include "functions/max.h"
#include "functions/min.h"
#include "functions/pow.h"
#include "functions/todouble.h"
#include "nodes_fixture.h"

namespace {

using namespace NodesTesting;
using Functions::Function;

// Runs built-ins directly on argument lists made by hand, with null pointers as the holes. `call`
// makes the function object, executes it with the global scope as both scopes and turns the result
// into an object, so a test can compare the very pointer it gets. The other arguments are probe
// nodes that give a fixed value and count their runs. Errors pile up in the shared passable, so
// each test compares the whole list of messages.
class MathsFunctionsTest : public NodesTest {
protected:
    template <typename FunctionClass>
    VariablePointer call(const Function::NodeList& arguments) const
    {
        FunctionClass function(passable);
        return function.execute(token, global, global, arguments).toObject(passable);
    }

    // `name` is the name the function reports, which can differ from its class: IsArrayType
    // reports 'isArray'.
    std::vector<std::string> invalidArgument(const std::string& name) const
    {
        return { "RUNTIME_ERROR: Invalid argument in '" + name + "' at line number 7" };
    }
};

TEST_F(MathsFunctionsTest, MaxAndMinPassOverMissingNodesWithoutAnError)
{
    const VariablePointer greatest = call<Functions::Max>({ nullptr, giving(newNumber(3)), nullptr, giving(newNumber(7)) });
    const VariablePointer smallest = call<Functions::Min>({ giving(newNumber(3)), nullptr, giving(newNumber(-2)) });
    ASSERT_NE(greatest, nullptr);
    ASSERT_NE(smallest, nullptr);
    EXPECT_EQ(greatest->toDouble(), 7);
    EXPECT_EQ(smallest->toDouble(), -2);
    EXPECT_TRUE(messages().empty());
}

TEST_F(MathsFunctionsTest, MaxAndMinOfOnlyMissingNodesGiveTheirStartValues)
{
    const VariablePointer greatest = call<Functions::Max>({ nullptr, nullptr });
    const VariablePointer smallest = call<Functions::Min>({ nullptr, nullptr, nullptr });
    ASSERT_NE(greatest, nullptr);
    ASSERT_NE(smallest, nullptr);
    // With nothing to compare, the start value comes through. It is lowest(), the most negative
    // double; min() would be the smallest positive one.
    EXPECT_EQ(greatest->toDouble(), std::numeric_limits<double>::lowest());
    EXPECT_EQ(smallest->toDouble(), std::numeric_limits<double>::max());
    EXPECT_TRUE(messages().empty());
}

TEST_F(MathsFunctionsTest, PowWithAMissingNodeEvaluatesNeither)
{
    // Kept in a variable so that its run count can be read afterwards: 0 shows that the hole is
    // found before the first argument is evaluated.
    const auto base = giving(newNumber(2));
    EXPECT_EQ(call<Functions::Pow>({ base, nullptr }), nullptr);
    EXPECT_EQ(base->runs, 0);
    EXPECT_EQ(messages(), invalidArgument("pow"));
}

TEST_F(MathsFunctionsTest, OneArgumentFunctionsRefuseAMissingNodeUnderTheirOwnName)
{
    EXPECT_EQ(call<Functions::Abs>({ nullptr }), nullptr);
    EXPECT_EQ(messages(), invalidArgument("abs"));
    // Without this the list below would still hold the error of abs.
    passable->getErrorManager()->removeAll();
    EXPECT_EQ(call<Functions::IsArrayType>({ nullptr }), nullptr);
    EXPECT_EQ(messages(), invalidArgument("isArray"));
}

TEST_F(MathsFunctionsTest, ToDoubleGivesANumberArgumentItselfAndConvertsATextIntoANewNumber)
{
    const VariablePointer number = newNumber(2.5);
    // Pointers are compared, so an equal number in a new object would fail here.
    EXPECT_EQ(call<Functions::ToDouble>({ giving(number) }), number);
    const VariablePointer text = newText("-4.5");
    const VariablePointer converted = call<Functions::ToDouble>({ giving(text) });
    ASSERT_NE(converted, nullptr);
    EXPECT_NE(converted, text);
    EXPECT_EQ(converted->toDouble(), -4.5);
    EXPECT_EQ(text->getType(), Types::VarType::STRING);
    EXPECT_TRUE(messages().empty());
}

} // namespace
