// Variable reads, declarations, assignments, increments and literals: which
// object each gives or stores, where it looks, and every refusal text.
#include "nodes_fixture.h"

#include "nodes/addconstnode.h"
#include "nodes/addvarnode.h"
#include "nodes/decrementnode.h"
#include "nodes/incrementnode.h"
#include "nodes/setvarnode.h"
#include "variables/constantvariable.h"
#include "variables/refvariable.h"

namespace NodesTesting {
namespace {

using Nodes::AddConstNode;
using Nodes::AddVarNode;
using Nodes::DecrementNode;
using Nodes::IncrementNode;
using Nodes::SetVarNode;

// Inside a call of a function f: the nodes of its body have their names placed in the
// slots of its calls, as the parser places them.
class VariableNodesTest : public NodesTest {
protected:
    // Shared by the helpers below and the nodes made in runInCall, so that the same name leads to
    // the same slot in both.
    Variables::FrameLayout callLayout;
    ScopePointer callScope = Variables::Scope::forCall("f", 8, passable);

    // Runs the node that makeNode makes as a statement of f's body.
    VariablePointer runInCall(const std::function<NodePointer()>& makeNode)
    {
        // The node is passed as a function because it has to be built while the layout is in
        // force; only then does its name get a slot. It then runs with callScope as the local
        // scope beside the global one.
        return placedIn(callLayout, makeNode)->execute(global, callScope);
    }
    Variables::CallSlots::Slot& slotInCall(const std::string& name)
    {
        return callScope->slot(callLayout.slotOf(name));
    }
    void declareInCall(const std::string& name, VariablePointer value)
    {
        // The name has to be set first, because the next line moves the pointer away.
        value->setName(name);
        callScope->getSlots().store(slotInCall(name), std::move(value));
    }
    VariablePointer lookUpInCall(const std::string& name)
    {
        // Gives null for a name that has no value in the call, which the tests use to show that
        // nothing was stored locally.
        return callScope->getSlots().value(slotInCall(name), passable);
    }
};

TEST_F(VariableNodesTest, ReadGivesTheStoredObjectLocalFirst)
{
    const VariablePointer globalX = newNumber(1);
    const VariablePointer localX = newNumber(2);
    declare("x", globalX);
    // No local x has a value yet, so the read falls through to the global object. Once one is
    // declared, the same read gives the local object.
    EXPECT_EQ(runInCall([&] { return variable("x"); }), globalX);
    declareInCall("x", localX);
    EXPECT_EQ(runInCall([&] { return variable("x"); }), localX);
    EXPECT_EQ(run(variable("nosuch")), nullptr);
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Variable 'nosuch' not declared at line number 7"});
}

TEST_F(VariableNodesTest, LetStoresACopyNamedAfterTheVariable)
{
    const VariablePointer five = newNumber(5);
    declare("x", five);
    // Variable y gets an object of its own that carries the name y, so later changes to x do not
    // reach it.
    run(make<AddVarNode>("y", variable("x")));
    const VariablePointer y = lookUp("y");
    ASSERT_NE(y, nullptr);
    EXPECT_NE(y, five);
    EXPECT_EQ(y->getName(), "y");
    // x = 7 changes x's own object in place; the copy in y stays 5.
    run(make<SetVarNode>("x", number("7")));
    // Still the object declared at the start: assigning a number to a number changes it and does
    // not replace it.
    EXPECT_EQ(lookUp("x"), five);
    EXPECT_EQ(five->toString(), "7");
    EXPECT_EQ(y->toString(), "5");
    EXPECT_TRUE(messages().empty());
}

TEST_F(VariableNodesTest, LetInAFunctionIsLocalEvenWhenAGlobalHasTheName)
{
    declare("x", newNumber(1));
    // A global x exists, but let stores into the slot of the call without touching it. A plain
    // assignment would change the global, as a later test shows.
    runInCall([&] { return make<AddVarNode>("x", number("5")); });
    EXPECT_EQ(lookUp("x")->toString(), "1");
    EXPECT_EQ(lookUpInCall("x")->toString(), "5");
}

TEST_F(VariableNodesTest, LetOverAnExistingNameReplacesItConstantsToo)
{
    run(make<AddVarNode>("x", number("1")));
    run(make<AddVarNode>("x", number("2")));
    run(make<AddConstNode>("c", number("1")));
    // Replacing a constant by let is allowed and leaves an ordinary variable, while an assignment
    // to a constant is refused.
    run(make<AddVarNode>("c", number("2")));
    EXPECT_EQ(lookUp("x")->toString(), "2");
    EXPECT_FALSE(lookUp("c")->isConst());
    EXPECT_EQ(lookUp("c")->toString(), "2");
    // Without a value the name becomes absent.
    run(make<AddVarNode>("x", nullptr));
    EXPECT_EQ(lookUp("x"), nullptr);
    EXPECT_TRUE(messages().empty());
}

TEST_F(VariableNodesTest, LetRefusals)
{
    struct Case {
        std::string name;
        NodePointer value;
        std::vector<std::string> expected;
    };
    // A let without a value is an error only for a name that does not exist yet; over an existing
    // name it removes the variable silently, as in the test above.
    const std::vector<Case> cases = {
        {"no value for a new name", nullptr, {"RUNTIME_ERROR: Invalid expression in 'AddVarNode' at line number 7"}},
        {"a value that gives nothing", probe(), {"RUNTIME_ERROR: Invalid expression in 'AddVarNode' at line number 7"}},
        // The value's own error stops the declaration without a second line.
        {"an undeclared value", variable("u"), {"RUNTIME_ERROR: Variable 'u' not declared at line number 7"}},
    };
    for (const auto& testCase : cases) {
        // The nodes share one passable, so the error of one case has to be cleared before the next
        // or its let would be stopped at the entry check.
        passable->getErrorManager()->removeAll();
        run(make<AddVarNode>("n", testCase.value));
        EXPECT_EQ(messages(), testCase.expected) << testCase.name;
        // A refused let must leave no trace of the name behind.
        EXPECT_EQ(lookUp("n"), nullptr) << testCase.name;
    }
}

TEST_F(VariableNodesTest, ConstDeclaresAConstantAroundACopy)
{
    const VariablePointer value = newNumber(3);
    declare("v", value);
    run(make<AddConstNode>("k", variable("v")));
    const VariablePointer k = lookUp("k");
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->isConst());
    // Changes the source object in place. The constant still prints 3, so it holds a copy and not
    // the object of v.
    value->setValue(4.0);
    EXPECT_EQ(k->toString(), "3");
    EXPECT_TRUE(messages().empty());
}

TEST_F(VariableNodesTest, ConstRefusesATakenNameBeforeEvaluatingLocallyAndAfterGlobally)
{
    auto value = giving(newNumber(2));
    // An ordinary variable, not a constant, yet it blocks the name just the same and the message
    // still speaks of a constant.
    declare("c", newNumber(1));
    run(make<AddConstNode>("c", value));
    // The name is taken in the scope where the constant would go, so the refusal comes before the
    // value is evaluated.
    EXPECT_EQ(value->runs, 0);
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Constant 'c' already declared at line number 7"});

    passable->getErrorManager()->removeAll();
    // From inside a call the name is free locally and taken only globally. That is found after the
    // value has been evaluated, so the counter goes from 0 to 1 before the same refusal.
    runInCall([&] { return make<AddConstNode>("c", value); });
    EXPECT_EQ(value->runs, 1);
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Constant 'c' already declared at line number 7"});
    EXPECT_EQ(lookUpInCall("c"), nullptr);

    passable->getErrorManager()->removeAll();
    run(make<AddConstNode>("d", probe()));
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Invalid expression in 'AddConstNode' at line number 7"});
}

TEST_F(VariableNodesTest, AssignmentToAConstantIsRefused)
{
    run(make<AddConstNode>("x", number("1")));
    run(make<SetVarNode>("x", number("2")));
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Cannot reassign constant 'x' at line number 7"});
    EXPECT_EQ(lookUp("x")->toString(), "1");
    passable->getErrorManager()->removeAll();
    // The test does not declare PI itself; the assignment is refused just as for a constant made
    // by the script.
    run(make<SetVarNode>("PI", number("3")));
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Cannot reassign constant 'PI' at line number 7"});
}

TEST_F(VariableNodesTest, AssignmentGoesOnAfterItsValueFailed)
{
    run(make<AddConstNode>("c", number("1")));
    // Unlike let, an assignment does not stop when its value fails: it goes on to look at the
    // target, so the refusal follows as a second line.
    run(make<SetVarNode>("c", variable("y")));
    EXPECT_EQ(messages(), (std::vector<std::string>{"RUNTIME_ERROR: Variable 'y' not declared at line number 7",
                                                    "RUNTIME_ERROR: Cannot reassign constant 'c' at line number 7"}));
}

TEST_F(VariableNodesTest, AssignmentOfAnotherKindStoresAnUnnamedCopy)
{
    const VariablePointer five = newNumber(5);
    declare("x", five);
    const VariablePointer literal = newText("abc");
    // A number object is not turned into a text; the name gets a new object instead. The old one
    // drops out of the scope and keeps its 5.
    run(make<SetVarNode>("x", giving(literal)));
    const VariablePointer x = lookUp("x");
    EXPECT_NE(x, literal);
    EXPECT_EQ(x->toString(), "abc");
    // A copy stored by assignment has an empty name, whereas let names its copy after the
    // variable.
    EXPECT_EQ(x->getName(), "");
    EXPECT_EQ(five->toString(), "5");
}

TEST_F(VariableNodesTest, AssignmentNeverDeclaresAndWithoutValueRemoves)
{
    // An unknown name is neither created nor reported, so the message list at the end is still
    // empty.
    run(make<SetVarNode>("nowhere", number("1")));
    EXPECT_EQ(lookUp("nowhere"), nullptr);
    declare("x", newNumber(1));
    // Without a value the assignment removes the variable, as a let without a value does for an
    // existing name.
    run(make<SetVarNode>("x", nullptr));
    EXPECT_EQ(lookUp("x"), nullptr);
    EXPECT_TRUE(messages().empty());
}

TEST_F(VariableNodesTest, AssignmentInAFunctionChangesTheGlobalItFinds)
{
    const VariablePointer x = newNumber(1);
    declare("x", x);
    // With no local x, the assignment finds the global one and changes that object in place. The
    // slot of the call stays empty.
    runInCall([&] { return make<SetVarNode>("x", number("5")); });
    EXPECT_EQ(x->toString(), "5");
    EXPECT_EQ(lookUpInCall("x"), nullptr);
}

TEST_F(VariableNodesTest, AssignmentToAReferenceIsRefusedAsConstant)
{
    const VariablePointer target = newNumber(1);
    // The variable holds a reference to target and is no constant, but assigning to it gives the
    // same refusal text. The reference stays in place afterwards.
    declare("r", std::make_shared<Variables::RefVariable>(passable, target));
    run(make<SetVarNode>("r", number("2")));
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Cannot reassign constant 'r' at line number 7"});
    EXPECT_TRUE(lookUp("r")->isRef());
}

TEST_F(VariableNodesTest, IncrementChangesInPlaceAndGivesTheNewValue)
{
    const VariablePointer four = newNumber(4);
    declare("x", four);
    const VariablePointer result = run(make<IncrementNode>(variable("x")));
    EXPECT_EQ(four->toString(), "5");
    EXPECT_EQ(lookUp("x"), four);
    ASSERT_NE(result, nullptr);
    // The result has the new value but is a separate object, so incrementing x again does not
    // alter a result already handed out.
    EXPECT_NE(result, four);
    EXPECT_EQ(result->toString(), "5");
    // Here x is 5 from the increment above, so the decrement gives 4, again the new value.
    EXPECT_EQ(run(make<DecrementNode>(variable("x")))->toString(), "4");
}

TEST_F(VariableNodesTest, IncrementRefusals)
{
    // A missing operand gives nothing and records nothing. An operand that fails leaves its own
    // line, followed by one from the node.
    EXPECT_EQ(run(make<IncrementNode>(nullptr)), nullptr);
    EXPECT_TRUE(messages().empty());
    run(make<DecrementNode>(variable("u")));
    EXPECT_EQ(messages(), (std::vector<std::string>{"RUNTIME_ERROR: Variable 'u' not declared at line number 7",
                                                    "RUNTIME_ERROR: Invalid expression in 'DecrementNode' at line number 7"}));
}

// A number literal prints in its number text only where that reads back as the same number.
TEST_F(VariableNodesTest, LiteralsAreBuiltOnceAndPrintAsTheSameNumber)
{
    const NodePointer literal = number("007");
    const VariablePointer first = run(literal);
    // Both runs give the same object, so a literal does not create a new value on each execution.
    EXPECT_EQ(run(literal), first);
    // Needless zeros go and a missing leading zero is added. 1.000000000000000000001 prints as 1
    // because a double cannot tell the two apart, while 2.9999999999 differs from 3 and keeps its
    // digits. Quotes and backslashes in a text get a backslash before them, and number text that
    // is no number prints as a quoted text.
    const std::vector<std::pair<NodePointer, std::string>> cases = {
        {number("007"), "7"},
        {number("2.50"), "2.5"},
        {number(".5"), "0.5"},
        {number("5."), "5"},
        {number("1.000000000000000000001"), "1"},
        {number("3.14159265358979"), "3.14159265358979"},
        {number("123456789.5"), "123456789.5"},
        {number("2.9999999999"), "2.9999999999"},
        {number("0.00001"), "0.00001"},
        {number("12"), "12"},
        {text("say \"hi\" \\o/"), "\"say \\\"hi\\\" \\\\o/\""},
        {text(""), "\"\""},
        {number("abc"), "\"abc\""},
    };
    for (const auto& [node, expected] : cases) {
        EXPECT_EQ(node->toString(), expected);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(VariableNodesTest, LiteralBeyondTheDoubleRangeRecordsWhileBuilding)
{
    // A 1 with 400 zeros is 10 to the power 400, beyond the largest double of about 1.8 times 10
    // to the power 308.
    const NodePointer literal = number("1" + std::string(400, '0'));
    // The error is there before anything runs, and its text has no line number.
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Could not convert variable string to number"});
    // The text form keeps the digits as written, since no number could be made from them.
    EXPECT_EQ(literal->toString(), "1" + std::string(400, '0'));
    EXPECT_EQ(run(literal), nullptr);
}

TEST_F(VariableNodesTest, TextFormsAndKindNumbers)
{
    // Each entry holds a node, its text and its kind number. Declarations and assignments without
    // a value print just the part before the equals sign, and a decrement without an operand
    // prints nothing but keeps its kind.
    const std::vector<std::tuple<NodePointer, std::string, int>> cases = {
        {variable("x"), "x", 12},
        {make<AddVarNode>("a", number("5")), "let a=5", 2},
        {make<AddVarNode>("a", nullptr), "let a", 2},
        {make<AddConstNode>("k", number("2")), "const k=2", 0},
        {make<AddConstNode>("k", nullptr), "const k", 0},
        {make<SetVarNode>("x", number("1")), "x=1", 29},
        {make<SetVarNode>("x", nullptr), "x", 29},
        {make<IncrementNode>(variable("i")), "i++", 22},
        {make<DecrementNode>(variable("i")), "i--", 8},
        {make<DecrementNode>(nullptr), "", 8},
        {number("1"), "1", 25},
        {text("a"), "\"a\"", 31},
    };
    for (const auto& [node, expected, type] : cases) {
        EXPECT_EQ(node->toString(), expected);
        // The expected text labels a failure, since the kind number alone would not tell which
        // entry is wrong.
        EXPECT_EQ(node->getType(), type) << expected;
    }
}

} // namespace
} // namespace NodesTesting
