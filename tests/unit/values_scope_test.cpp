// Variable tables, scopes, the default constants and Variables::compare.

#include <bit>
#include <cstdint>
#include <string>

#include "values_fixture.h"
#include "variables/scope.h"
#include "variables/variables.h"

namespace ValuesTesting {
namespace {

using Variables::VariableManager;
using VariableTableTest = ValuesTest;

// These tests fix the rules by which a table stores values under names and a scope carries a
// table. The ways of storing differ in whether they may create an entry, replace one or rename the
// value, and the tests compare pointers to show that the very same object comes back. An entry
// that holds null is treated as absent by lookups. The last test covers the free function compare.
TEST_F(VariableTableTest, GetGivesTheStoredObjectOrNothing)
{
    VariableManager variables(passable, false);
    EXPECT_FALSE(variables.get("x"));
    const auto value = number(1);
    ASSERT_TRUE(variables.addVariable("x", value));
    EXPECT_EQ(variables.get("x"), value);
    EXPECT_EQ(variables.exists("x"), value);
    EXPECT_EQ(value->getName(), "x") << "the table names the value after the variable";
    EXPECT_FALSE(variables.get("X")) << "names compare exactly";
    // Storing null succeeds because the name exists at this point. Afterwards both lookups act as
    // if the variable were gone.
    ASSERT_TRUE(variables.setVariable("x", VariablePointer()));
    EXPECT_FALSE(variables.get("x"));
    EXPECT_FALSE(variables.exists("x"));
}

TEST_F(VariableTableTest, AddVariableRefusesPresentNamesAndEmptyValues)
{
    VariableManager variables(passable, false);
    const auto first = number(1);
    ASSERT_TRUE(variables.addVariable("x", first));
    const auto second = number(2, "other");
    // A refused add must leave both sides alone: the table keeps the first value, and the second
    // keeps its old name.
    EXPECT_FALSE(variables.addVariable("x", second));
    EXPECT_EQ(variables.get("x"), first);
    EXPECT_EQ(second->getName(), "other");
    EXPECT_FALSE(variables.addVariable("y", VariablePointer()));
    EXPECT_FALSE(variables.addVariable(VariablePointer()));

    // This call stores null without complaint, which sets up the case below of a name that is
    // present but empty.
    variables.fastAddVariable("z", VariablePointer());
    EXPECT_FALSE(variables.get("z"));
    EXPECT_TRUE(variables.addVariable("z", second)) << "an entry holding nothing counts as absent";
    EXPECT_EQ(variables.get("z"), second);
}

TEST_F(VariableTableTest, AddVariableUnderTheValuesOwnName)
{
    VariableManager variables(passable, false);
    const auto value = number(1, "own");
    ASSERT_TRUE(variables.addVariable(value));
    EXPECT_EQ(variables.get("own"), value);
    EXPECT_FALSE(variables.addVariable(number(2, "own")));
    // The lookup goes by the argument's name, not its identity: a new number named "own" finds the
    // stored value, which is a different object.
    EXPECT_EQ(variables.exists(number(3, "own")), value);
    EXPECT_FALSE(variables.exists(VariablePointer()));
}

// Assigning needs an existing entry. It replaces the pointer and, unlike addVariable, leaves the
// value's own name as it was.
TEST_F(VariableTableTest, SetVariableNeverCreates)
{
    VariableManager variables(passable, false);
    EXPECT_FALSE(variables.setVariable("x", number(1)));
    EXPECT_FALSE(variables.get("x"));
    ASSERT_TRUE(variables.addVariable("x", number(1)));
    const auto replacement = number(2, "kept");
    EXPECT_TRUE(variables.setVariable("x", replacement));
    EXPECT_EQ(variables.get("x"), replacement);
    EXPECT_EQ(replacement->getName(), "kept");
}

// Replaces an existing entry where addVariable would refuse. The value stays "arg" while it is
// stored under "p", so an entry's key and its value's name can differ.
TEST_F(VariableTableTest, FastAddReplacesWithoutRenaming)
{
    VariableManager variables(passable, false);
    ASSERT_TRUE(variables.addVariable("p", number(1)));
    const auto argument = number(2, "arg");
    variables.fastAddVariable("p", argument);
    EXPECT_EQ(variables.get("p"), argument);
    EXPECT_EQ(argument->getName(), "arg");
    const auto named = number(3, "n");
    variables.fastAddVariable(named);
    EXPECT_EQ(variables.get("n"), named);
    // There is no name to read from a null value, so the call must simply return.
    variables.fastAddVariable(VariablePointer());
}

// Removal works by name or through a value, whose name serves as the key. The result tells whether
// a variable was there, so a second removal, a null value and an entry holding null all give
// false.
TEST_F(VariableTableTest, RemoveVariable)
{
    VariableManager variables(passable, false);
    const auto value = number(1);
    ASSERT_TRUE(variables.addVariable("x", value));
    EXPECT_TRUE(variables.removeVariable("x"));
    EXPECT_FALSE(variables.removeVariable("x"));
    EXPECT_FALSE(variables.get("x"));
    ASSERT_TRUE(variables.addVariable("x", value));
    EXPECT_TRUE(variables.removeVariable(value));
    EXPECT_FALSE(variables.removeVariable(VariablePointer()));
    variables.fastAddVariable("empty", VariablePointer());
    EXPECT_FALSE(variables.removeVariable("empty"));
}

TEST_F(VariableTableTest, DefaultConstantsHaveTheirExactBits)
{
    // Bits are compared as well as text, because the text is cut to eight characters and would
    // hide a difference in the later digits.
    const struct {
        const char* name;
        std::uint64_t bits;
        const char* text;
    } constants[] = {
        {"PI", 0x400921FB54442D11, "3.141592"},
        {"e", 0x4005BF0A8B145769, "2.718281"},
        {"\xCE\xB3", 0x3FE2788CFC6FB611, "0.577215"},
        {"\xCE\xA6", 0x3FF9E3779B97F4A4, "1.618033"},
        {"\xCF\x86", 0x3FE3C6EF372FE948, "0.618033"},
        {"\xCE\xB4\x73", 0x4003504F333F9DDB, "2.414213"},
        {"\xCF\x81", 0x3FF5320B74ECA44B, "1.324717"},
        {"true", 0x3FF0000000000000, "1"},
        {"false", 0x0000000000000000, "0"},
    };
    // The last argument asks for the default constants. The scope made with false further down
    // must not find PI.
    const Variables::Scope global("Global scope", passable, true);
    const auto& variables = *global.getVariableManager();
    for (const auto& c : constants) {
        const auto& value = variables.get(c.name);
        // Stops at a missing constant, since the lines below use the pointer.
        ASSERT_TRUE(value) << c.name;
        EXPECT_TRUE(value->isConst()) << c.name;
        EXPECT_EQ(value->getName(), c.name);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value->toDouble()), c.bits) << c.name;
        EXPECT_EQ(value->toString(), c.text) << c.name;
    }
    EXPECT_TRUE(variables.get("true")->toBool());
    EXPECT_FALSE(variables.get("false")->toBool());
    EXPECT_FALSE(variables.get("pi"));

    const Variables::Scope call("f", passable, false);
    EXPECT_FALSE(call.getVariableManager()->get("PI"));
    EXPECT_EQ(errorCount(), 0);
}

// The constants report isConst(), yet a direct increment on the stored value takes effect and is
// seen at the next lookup: 3.141592 becomes 4.141592.
TEST_F(VariableTableTest, DefaultConstantsCanBeChangedInPlace)
{
    VariableManager variables(passable, true);
    variables.get("PI")->increment(noToken);
    EXPECT_EQ(variables.get("PI")->toString(), "4.141592");
}

// The return slot is null until it is set, so an empty slot means no value was returned. A scope
// built from a manager alone has an empty function name and uses that same manager, not a copy.
TEST_F(VariableTableTest, ScopeHoldsNameAndReturnSlot)
{
    Variables::Scope scope("f", passable, false);
    EXPECT_EQ(scope.getFunctionName(), "f");
    EXPECT_FALSE(scope.getReturnValue());
    const auto value = number(1);
    scope.setReturnValue(value);
    EXPECT_EQ(scope.getReturnValue(), value);
    const auto manager = std::make_shared<VariableManager>(passable, false);
    scope.setVariableManager(manager);
    EXPECT_EQ(scope.getVariableManager(), manager);
    scope.setFunctionName("g");
    EXPECT_EQ(scope.getFunctionName(), "g");
    const Variables::Scope unnamed(manager);
    EXPECT_EQ(unnamed.getFunctionName(), "");
    EXPECT_EQ(unnamed.getVariableManager(), manager);
}

// The keys play no part: "a" with 2 is not less than "b" with 1. Equal values give false in both
// directions, as an ordering used for sorting requires. A null on either side also gives false and
// records no error, whereas ifUnder reports a null operand.
TEST_F(VariableTableTest, CompareIsALessThanByValue)
{
    using Entry = std::pair<std::string, VariablePointer>;
    EXPECT_TRUE(Variables::compare(Entry{"a", number(1)}, Entry{"b", number(2)}));
    EXPECT_FALSE(Variables::compare(Entry{"a", number(2)}, Entry{"b", number(1)}));
    EXPECT_FALSE(Variables::compare(Entry{"a", number(1)}, Entry{"b", number(1)}));
    EXPECT_FALSE(Variables::compare(Entry{"a", VariablePointer()}, Entry{"b", number(1)}));
    EXPECT_FALSE(Variables::compare(Entry{"a", number(1)}, Entry{"b", VariablePointer()}));
    EXPECT_EQ(errorCount(), 0);
}

} // namespace
} // namespace ValuesTesting
