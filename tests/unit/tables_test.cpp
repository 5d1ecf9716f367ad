// The table built-in that no script can reach (arrayUnset), and the JSON
// reader's nesting limit at its exact bound.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "errorreporting/error.h"
#include "errorreporting/errors.h"
#include "functions/arrayunset.h"
#include "functions/jsondecodefunction.h"
#include "nodes/node.h"
#include "passable.h"
#include "tokens/lineinfo.h"
#include "tokens/token.h"
#include "variables/doublevariable.h"
#include "variables/hashtablevariable.h"
#include "variables/scope.h"
#include "variables/stringvariable.h"

using namespace OrvoInterpreter;

namespace {

// An argument node that yields a fixed value and counts its evaluations.
class FixedValueNode final : public Nodes::Node {
public:
    // The parameter shadows the member in its own initializer, so the pointer handed in is moved
    // into the node.
    FixedValueNode(std::shared_ptr<Passable> passable, VariablePointer value)
        : Node("FixedValueNode", std::move(passable), nullptr), value(std::move(value))
    {
        // This flag is inherited, and an initializer list cannot name a base class's member, so it
        // is assigned in the body.
        checksOnEntry = false;
    }

    // Ignores both scopes and the use, and hands out the same pointer at each evaluation. A table
    // passed to a built-in this way is the test's own table, so changes made to it show up in the
    // test.
    Variables::Result work(const ScopePointer&, const ScopePointer&, Variables::Use) override
    {
        ++evaluations;
        return value;
    }
    std::string toString() const override { return "fixed"; }
    int getType() const override { return -1; }

    // Public so that a test can read it after a call; 0 proves that the built-in gave up before
    // evaluating this argument.
    int evaluations = 0;

private:
    VariablePointer value;
};

// GoogleTest makes a new fixture object for each test, so errors gathered by one test never appear
// in the messages of another.
class ArrayUnsetTest : public ::testing::Test {
protected:
    // Returns the base type, which hides the evaluation count. Tests that check the count build a
    // FixedValueNode themselves.
    std::shared_ptr<Nodes::Node> fixed(std::shared_ptr<Variables::Variable> value)
    {
        return std::make_shared<FixedValueNode>(passable, std::move(value));
    }
    // Passes the one global scope for both scope parameters. The tests here expect null from it,
    // both after a removal and after an error.
    std::shared_ptr<Variables::Variable> call(const Functions::Function::NodeList& arguments)
    {
        return arrayUnset.execute(callToken, scope, scope, arguments).toObject(passable);
    }
    // Copies the texts in the order the error manager lists them. Comparing the whole vector also
    // proves that no further error was reported.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> result;
        for (const auto& error : passable->getErrorManager()->get()) {
            result.push_back(error->getMessage());
        }
        return result;
    }
    // Gives every key the value 1, so only the keys tell the entries apart in the JSON text.
    std::shared_ptr<Variables::HashTableVariable> tableOf(const std::vector<std::string>& keys)
    {
        auto table = std::make_shared<Variables::HashTableVariable>(passable, "t");
        for (const auto& key : keys) {
            table->set(key, std::make_shared<Variables::DoubleVariable>(passable, 1.0), callToken);
        }
        return table;
    }

    // Must stay the first member: members are initialized in declaration order, and the scope and
    // the built-in below are both made from it.
    std::shared_ptr<Passable> passable = std::make_shared<Passable>();
    std::shared_ptr<Variables::Scope> scope = std::make_shared<Variables::Scope>("Global scope", passable, false);
    std::shared_ptr<Tokens::Token> callToken =
        std::make_shared<Tokens::Token>("arrayUnset", std::make_shared<Tokens::LineInfo>("", 7, 0));
    Functions::ArrayUnset arrayUnset{ passable };
};

TEST_F(ArrayUnsetTest, RemovesTheEntryNamedByTheSecondValuesText)
{
    auto table = tableOf({ "1", "2", "a" });
    // The number 2.0 has the text "2", so the entry "2" goes and "1" and "a" stay.
    EXPECT_EQ(call({ fixed(table), fixed(std::make_shared<Variables::DoubleVariable>(passable, 2.0)) }), nullptr);
    EXPECT_EQ(table->toJSON(), "{\"1\":1,\"a\":1}");
    call({ fixed(table), fixed(std::make_shared<Variables::StringVariable>(passable, std::string("a"))) });
    // With "a" gone, "1" is the only key left and the table is written as a list instead of an
    // object.
    EXPECT_EQ(table->toJSON(), "[1]");
    // A key that is not in the table changes nothing and, as the check at the end shows, reports
    // nothing.
    call({ fixed(table), fixed(std::make_shared<Variables::StringVariable>(passable, std::string("absent"))) });
    EXPECT_EQ(table->toJSON(), "[1]");
    EXPECT_TRUE(messages().empty());
}

TEST_F(ArrayUnsetTest, RefusesAValueThatIsNoTable)
{
    // The variable gets the name "n" because the error message quotes it.
    auto number = std::make_shared<Variables::DoubleVariable>(passable, "n", 5.0);
    EXPECT_EQ(call({ fixed(number), fixed(number) }), nullptr);
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "FUNCTION_ERROR: n variable is not an array in 'arrayUnset' at line number 7" });
}

TEST_F(ArrayUnsetTest, WrongCountEvaluatesNothing)
{
    auto table = tableOf({ "1" });
    auto node = std::make_shared<FixedValueNode>(passable, table);
    EXPECT_EQ(call({ node }), nullptr);
    // The count is checked before any argument is evaluated, so a wrong call has no side effects
    // from its arguments.
    EXPECT_EQ(node->evaluations, 0);
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "FUNCTION_ERROR: 'arrayUnset' function requires 2 argument at line number 7" });
}

TEST_F(ArrayUnsetTest, MissingNodeIsAnInvalidArgument)
{
    auto node = std::make_shared<FixedValueNode>(passable, tableOf({ "1" }));
    EXPECT_EQ(call({ node, nullptr }), nullptr);
    // The valid first node is not run either: the missing second one is noticed before evaluation
    // starts.
    EXPECT_EQ(node->evaluations, 0);
    EXPECT_EQ(messages(),
              std::vector<std::string>{ "RUNTIME_ERROR: Invalid argument in 'arrayUnset' at line number 7" });
}

// Builds the text without recursion, so the depth costs no stack here. Two levels give
// {"a":{"a":1}}, and 0 levels give just 1.
std::string nestedObjects(std::size_t levels)
{
    std::string json;
    for (std::size_t level = 0; level < levels; ++level) {
        json += "{\"a\":";
    }
    json += "1";
    json.append(levels, '}');
    return json;
}

TEST(JSONDecodeNesting, ReadsUpToTheLimitAndNothingBeyond)
{
    auto passable = std::make_shared<Passable>();
    Functions::JSONDecodeFunction decoder(passable);
    const std::string atLimit = nestedObjects(Functions::JSONDecodeFunction::maximumNestingDepth);
    const auto read = decoder.parseJSON(atLimit, nullptr);
    ASSERT_NE(read, nullptr);
    // The text has no spaces, so writing the value back must give exactly the same text, which
    // shows that no level was lost.
    EXPECT_EQ(read->toJSON(), atLimit);
    EXPECT_EQ(decoder.parseJSON(nestedObjects(Functions::JSONDecodeFunction::maximumNestingDepth + 1), nullptr),
              nullptr);
    // The limit is per call: the next text starts again at depth 0.
    EXPECT_NE(decoder.parseJSON("{\"a\":[1]}", nullptr), nullptr);
    // Going over the limit is answered with null alone; no error is added to the manager.
    EXPECT_EQ(passable->getErrorManager()->count(), 0);
}

} // namespace
