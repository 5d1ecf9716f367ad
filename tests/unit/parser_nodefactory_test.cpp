// The node factory hands each Create operation's arguments to the right class
// in the right order; EqualNode and ImportNode, which no parsed script
// contains, behave as their own classes say.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "functions/functions.h"
#include "nodes/equalnode.h"
#include "nodes/importnode.h"
#include "nodes/nodefactoryfactory.h"
#include "nodes/nodetype.h"
#include "nodes/orvocodenodefactory.h"
#include "nodes_fixture.h"

namespace {

using namespace NodesTesting;
using Nodes::NodeFactory;

// GoogleTest builds a new fixture object for each test, so no test sees a factory or function
// manager that another one used. Both members are initialised after the NodesTest base, which is
// why they may already use what it holds.
class NodeFactoryTest : public NodesTest {
protected:
    std::shared_ptr<NodeFactory> factory = Nodes::NodeFactoryFactory().build(Nodes::ORVO_CODE);
    // Reads passable while the fixture is being constructed, so the base has to have it ready by
    // then; a SetUp() override would run too late.
    std::shared_ptr<Functions::FunctionManager> functions = std::make_shared<Functions::FunctionManager>(passable);
};

TEST_F(NodeFactoryTest, BuildsOnlyTheOrvoCodeFactory)
{
    EXPECT_NE(factory, nullptr);
    // The cast makes a factory type other than ORVO_CODE. An unsupported type must come back as
    // null, so this line has to change if the value 1 ever gets a factory of its own.
    EXPECT_EQ(Nodes::NodeFactoryFactory().build(static_cast<Nodes::NodeFactoryType>(1)), nullptr);
}

// Runs a table of cases. The type proves which class was built, and the printed text proves where
// the arguments went: swapped operands of the subtraction would print 2-1 instead of 1-2.
TEST_F(NodeFactoryTest, EachCreateBuildsItsClassFromItsArguments)
{
    // These helpers make a new node on each call, so no two cases share a child. Their differing
    // texts are what make a wrong argument order visible.
    const auto one = [this] { return number("1"); };
    const auto two = [this] { return number("2"); };
    const auto x = [this] { return variable("x"); };
    struct Case {
        // Deferred, so that a node is built only when the loop reaches its case.
        std::function<NodePointer()> create;
        int type;
        // Serves both as the expected output and as the label on a failure.
        std::string text;
    };
    // The lambdas capture this reference, so it has to outlive the table; both last until the end
    // of the test.
    NodeFactory& make = *factory;
    const std::vector<Case> cases = {
        {[&] { return make.CreateAddNode(passable, token, one(), two()); }, Nodes::ADD_NODE, "1+2"},
        {[&] { return make.CreateAddVarNode(passable, token, "x", one()); }, Nodes::ADD_VAR_NODE, "let x=1"},
        {[&] { return make.CreateAddConstNode(passable, token, "x", one()); }, Nodes::ADD_CONST_NODE, "const x=1"},
        {[&] { return make.CreateArrayGetNode(passable, token, x(), one()); }, Nodes::ARRAY_GET_NODE, "x[1]"},
        {[&] {
             // The indexes go in as one list between base and value, and the node prints them in
             // list order as [1][2].
             return make.CreateArraySetNode(passable, token, x(), {one(), two()}, x());
         },
         Nodes::ARRAY_SET_NODE, "x[1][2]=x"},
        {[&] { return make.CreateBitwiseComplementNode(passable, token, one()); }, Nodes::BITWISE_COMPLEMENT_NODE,
         "~1"},
        {[&] { return make.CreateBitwiseAndNode(passable, token, one(), two()); }, Nodes::BITWISE_AND_NODE, "1&2"},
        {[&] { return make.CreateBitwiseOrNode(passable, token, one(), two()); }, Nodes::BITWISE_OR_NODE, "1|2"},
        {[&] { return make.CreateBitwiseXORNode(passable, token, one(), two()); }, Nodes::BITWISE_XOR_NODE, "1^2"},
        {[&] { return make.CreateBracketNode(passable, token, one()); }, Nodes::BRACKET_NODE, "(1)"},
        {[&] { return make.CreateDecrementNode(passable, token, x()); }, Nodes::DECREMENT_NODE, "x--"},
        {[&] { return make.CreateDivNode(passable, token, one(), two()); }, Nodes::DIV_NODE, "1/2"},
        {[&] { return make.CreateEqualNode(passable, token, x(), one(), two(), global); }, Nodes::EQUAL_NODE, "x=12"},
        {[&] {
             // The function manager sits between the name and the arguments and leaves no trace in
             // the printed call.
             return make.CreateGetFuncNode(passable, token, "f", functions, {one(), two()});
         },
         Nodes::GET_FUNC_NODE, "f(1,2)"},
        {[&] { return make.CreateGetVarNode(passable, token, "x"); }, Nodes::GET_VAR_NODE, "x"},
        {[&] { return make.CreateIfAndNode(passable, token, one(), two()); }, Nodes::IF_AND_NODE, "1&&2"},
        {[&] { return make.CreateIfEqualNode(passable, token, one(), two()); }, Nodes::IF_EQUAL_NODE, "1==2"},
        {[&] { return make.CreateIfNode(passable, token, one(), two(), x()); }, Nodes::IF_NODE, "if (1){2}else{x}"},
        {[&] { return make.CreateIfNotEqualNode(passable, token, one(), two()); }, Nodes::IF_NOT_EQUAL_NODE, "1!=2"},
        {[&] { return make.CreateIfOrNode(passable, token, one(), two()); }, Nodes::IF_OR_NODE, "1||2"},
        {[&] { return make.CreateIfOverNode(passable, token, one(), two()); }, Nodes::IF_OVER_NODE, "1>2"},
        {[&] { return make.CreateIfOverOrEqualNode(passable, token, one(), two()); }, Nodes::IF_OVER_OR_EQUAL_NODE,
         "1>=2"},
        {[&] { return make.CreateIfUnderNode(passable, token, one(), two()); }, Nodes::IF_UNDER_NODE, "1<2"},
        {[&] { return make.CreateIfUnderOrEqualNode(passable, token, one(), two()); }, Nodes::IF_UNDER_OR_EQUAL_NODE,
         "1<=2"},
        {[&] { return make.CreateIncrementNode(passable, token, x()); }, Nodes::INCREMENT_NODE, "x++"},
        {[&] { return make.CreateModNode(passable, token, one(), two()); }, Nodes::MOD_NODE, "1%2"},
        {[&] { return make.CreateMulNode(passable, token, one(), two()); }, Nodes::MUL_NODE, "1*2"},
        {[&] { return make.CreateNumberNode(passable, token, "2.5"); }, Nodes::NUMBER_NODE, "2.5"},
        {[&] { return make.CreateRunNode(passable, token, one(), two()); }, Nodes::RUN_NODE, "12"},
        {[&] { return make.CreateSemicolonNode(passable, one()); }, Nodes::SEMICOLON_NODE, "1;"},
        {[&] { return make.CreateSetReturnNode(passable, one()); }, Nodes::SET_RETURN_NODE, "return 1"},
        {[&] { return make.CreateSetVarNode(passable, token, "x", one()); }, Nodes::SET_VAR_NODE, "x=1"},
        {[&] { return make.CreateSubNode(passable, token, one(), two()); }, Nodes::SUB_NODE, "1-2"},
        {[&] { return make.CreateTextNode(passable, token, "t"); }, Nodes::TEXT_NODE, "\"t\""},
        {[&] { return make.CreateUnaryMinusNode(passable, token, one()); }, Nodes::UNARY_MINUS_NODE, "-1"},
        {[&] { return make.CreateUnaryNotNode(passable, token, one()); }, Nodes::UNARY_NOT_NODE, "!1"},
        {[&] { return make.CreateWhileNode(passable, token, one(), two(), x()); }, Nodes::WHILE_NODE, "while (1){2}x"},
        {[&] { return make.CreateLeftShiftNode(passable, token, one(), two()); }, Nodes::LEFT_SHIFT_NODE, "1<<2"},
        {[&] { return make.CreateRightShiftNode(passable, token, one(), two()); }, Nodes::RIGHT_SHIFT_NODE, "1>>2"},
    };
    for (const auto& testCase : cases) {
        const NodePointer node = testCase.create();
        // An ASSERT, because the next two lines dereference the node; the EXPECTs after it let the
        // remaining cases run.
        ASSERT_NE(node, nullptr) << testCase.text;
        // Text alone would not be enough: the run node prints 12, which could equally be a number.
        EXPECT_EQ(node->getType(), testCase.type) << testCase.text;
        EXPECT_EQ(node->toString(), testCase.text);
    }
}

TEST_F(NodeFactoryTest, PassesEmptyChildrenOn)
{
    // One missing operand empties the whole text, so there is no half expression such as "1+".
    EXPECT_EQ(factory->CreateAddNode(passable, token, number("1"), nullptr)->toString(), "");
    // Without a value the space after the keyword goes too; with one, the table above expects
    // "return 1".
    EXPECT_EQ(factory->CreateSetReturnNode(passable, nullptr)->toString(), "return");
}

TEST_F(NodeFactoryTest, EqualNodeTurnsItsTargetIntoAnAssignment)
{
    // The node's third child reads x, so x must exist before the run.
    declare("x", newNumber(1));
    const auto node =
        std::make_shared<Nodes::EqualNode>(passable, token, variable("x"), number("5"), variable("x"), global);
    // Target, equals sign, value, then the result child with nothing in between. This has to be
    // checked before the run, because running changes what the node prints.
    EXPECT_EQ(node->toString(), "x=5x");
    const VariablePointer result = run(node);
    ASSERT_NE(result, nullptr);
    // The new assignment is not run, so x is still 1; the result is a copy.
    EXPECT_EQ(result->toString(), "1");
    // Compares pointers, not values: the caller must not receive the variable stored in the scope.
    EXPECT_NE(result, lookUp("x"));
    // The target x has become the assignment x=5, and the node still adds its own =5 and the
    // result x after it, hence x=5=5x.
    EXPECT_EQ(node->toString(), "x=5=5x");
    EXPECT_TRUE(messages().empty());
}

TEST_F(NodeFactoryTest, EqualNodeFailures)
{
    // Only the third child fails here; target and value are usable.
    const auto missingResult =
        std::make_shared<Nodes::EqualNode>(passable, token, text("t"), number("5"), failing(), global);
    EXPECT_EQ(run(missingResult), nullptr);
    // The child's own error comes first and the node's follows, so the order of the two entries is
    // part of the expectation.
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"ERROR: probe failed",
                                        "RUNTIME_ERROR: Invalid expression in 'EqualNode' at line number 7"}));
}

TEST_F(NodeFactoryTest, EqualNodeWithoutTargetValueRecordsInvalidExpression)
{
    // The result child is a valid number, yet the null target alone makes the run return null with
    // a single error.
    const auto node = std::make_shared<Nodes::EqualNode>(passable, token, nullptr, number("5"), number("1"), global);
    EXPECT_EQ(run(node), nullptr);
    EXPECT_EQ(messages(),
              std::vector<std::string>{"RUNTIME_ERROR: Invalid expression in 'EqualNode' at line number 7"});
}

TEST_F(NodeFactoryTest, ImportNodeRunsAFileInTheImportingScopes)
{
    // mkstemp overwrites the six X characters in place, so this has to be a writable array and not
    // a pointer to a literal.
    char path[] = "/tmp/orvo-import-test-XXXXXX";
    ASSERT_NE(mkstemp(path), -1);
    {
        // The inner block closes the stream, which flushes the text to disk before the import
        // reads it.
        std::ofstream file(path);
        // A sum instead of a plain 42 shows that the file was evaluated.
        file << "let imported = 40 + 2;\n";
    }
    // The path comes from the argument list; the name passed before it plays no part in finding
    // the file.
    const auto node = std::make_shared<Nodes::ImportNode>(passable, token, "ignored", functions,
                                                          std::vector<NodePointer>{text(path)});
    EXPECT_EQ(node->getType(), Nodes::IMPORT_NODE);
    EXPECT_EQ(node->toString(), "");
    run(node);
    // Removed before the assertions, since a failing ASSERT leaves the test at once and would
    // leave the file behind.
    std::remove(path);
    // The variable is found from the importing side, so the file did not run in a scope of its
    // own.
    ASSERT_NE(lookUp("imported"), nullptr);
    EXPECT_EQ(lookUp("imported")->toString(), "42");
    EXPECT_TRUE(messages().empty());
}

TEST_F(NodeFactoryTest, ImportNodeRefusals)
{
    // A wrong argument count is refused silently: null, and no message.
    const auto twoArguments = std::make_shared<Nodes::ImportNode>(passable, token, "", functions,
                                                                  std::vector<NodePointer>{text("a"), text("b")});
    EXPECT_EQ(run(twoArguments), nullptr);
    // Checked before the second import, which does record a message.
    EXPECT_TRUE(messages().empty());

    const auto missing = std::make_shared<Nodes::ImportNode>(passable, token, "", functions,
                                                             std::vector<NodePointer>{text("/nonexistent/x.oc")});
    EXPECT_EQ(run(missing), nullptr);
    // Unlike the wrong count, an unreadable file is reported, with the path and the function name
    // in the text.
    EXPECT_EQ(messages(),
              std::vector<std::string>{
                  "RUNTIME_ERROR: Cannot read file '/nonexistent/x.oc' in function 'Import' at line number 7"});
}

} // namespace
