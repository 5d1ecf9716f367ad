// Operator, logical and indexing nodes: evaluation order, the one error an
// empty operand gives, short circuits, element reads and element stores.
#include "nodes_fixture.h"

#include "nodes/addnode.h"
#include "nodes/arraygetnode.h"
#include "nodes/arraysetnode.h"
#include "nodes/bitwiseandnode.h"
#include "nodes/bitwisecomplementnode.h"
#include "nodes/bitwiseornode.h"
#include "nodes/bitwisexornode.h"
#include "nodes/divnode.h"
#include "nodes/ifandnode.h"
#include "nodes/ifequalnode.h"
#include "nodes/ifnotequalnode.h"
#include "nodes/ifornode.h"
#include "nodes/ifovernode.h"
#include "nodes/ifoverorequalnode.h"
#include "nodes/ifundernode.h"
#include "nodes/ifunderorequalnode.h"
#include "nodes/leftshiftnode.h"
#include "nodes/modnode.h"
#include "nodes/mulnode.h"
#include "nodes/rightshiftnode.h"
#include "nodes/subnode.h"
#include "nodes/unaryminusnode.h"
#include "nodes/unarynotnode.h"
#include "variables/constantvariable.h"

namespace NodesTesting {
namespace {

using Maker = std::function<NodePointer(NodePointer, NodePointer)>;

// Builds small trees by hand, runs them and checks the result, the printed text, the kind number
// and the full list of recorded errors. Binary operators share a table of rows, each with a maker
// that hides the node class, so one test body covers them all; unary, logical and indexing nodes
// have case tables of their own. Probe nodes stand in for operands where a test must know whether
// and in which order they ran. Errors and variables last for a whole test, so a test that needs a
// clean start replaces the run or clears the errors first.
struct Operator {
    // Serves two checks: the node's getName and the name inside its "Invalid expression" error.
    std::string className;
    // Printed between the operands without blanks, as in "6+3".
    std::string text;
    int type;
    // The result for 6 and 3.
    std::string result;
    // Takes the left operand first; either one may be null, to make an incomplete node.
    Maker make;
};

class OperatorNodesTest : public NodesTest {
protected:
    // The function holds `this`, so it must not outlive the fixture. It reads the passable only
    // when called, which is why makers fetched before resetRun still build nodes for the new run.
    template <typename NodeClass>
    Maker maker() const
    {
        return [this](NodePointer left, NodePointer right) { return make<NodeClass>(left, right); };
    }

    std::vector<Operator> operators() const
    {
        // In bits 6 is 110 and 3 is 011, so & gives 010 = 2, | gives 111 = 7 and ^ gives 101 = 5.
        // Shifting by 3 gives 6 * 8 = 48 to the left and 0 to the right. Comparisons give 1 or 0.
        // The logical operators are not in the table because they may skip their right side, which
        // the shared refusal test does not allow.
        return {
            {"AddNode", "+", 1, "9", maker<Nodes::AddNode>()},
            {"SubNode", "-", 30, "3", maker<Nodes::SubNode>()},
            {"MulNode", "*", 24, "18", maker<Nodes::MulNode>()},
            {"DivNode", "/", 9, "2", maker<Nodes::DivNode>()},
            {"ModNode", "%", 23, "0", maker<Nodes::ModNode>()},
            {"BitwiseAndNode", "&", 4, "2", maker<Nodes::BitwiseAndNode>()},
            {"BitwiseOrNode", "|", 5, "7", maker<Nodes::BitwiseOrNode>()},
            {"BitwiseXORNode", "^", 6, "5", maker<Nodes::BitwiseXORNode>()},
            {"LeftShiftNode", "<<", 35, "48", maker<Nodes::LeftShiftNode>()},
            {"RightShiftNode", ">>", 36, "0", maker<Nodes::RightShiftNode>()},
            {"IfEqualNode", "==", 14, "0", maker<Nodes::IfEqualNode>()},
            {"IfNotEqualNode", "!=", 16, "1", maker<Nodes::IfNotEqualNode>()},
            {"IfOverNode", ">", 18, "1", maker<Nodes::IfOverNode>()},
            {"IfOverOrEqualNode", ">=", 19, "1", maker<Nodes::IfOverOrEqualNode>()},
            {"IfUnderNode", "<", 20, "0", maker<Nodes::IfUnderNode>()},
            {"IfUnderOrEqualNode", "<=", 21, "0", maker<Nodes::IfUnderOrEqualNode>()},
        };
    }

    // Drops all recorded errors and declared variables. The passable comes first because the new
    // scope is made with it. Trees have to be built after this call, since a node is handed the
    // passable of the moment it is made.
    void resetRun()
    {
        passable = std::make_shared<Passable>();
        global = std::make_shared<Variables::Scope>("Global scope", passable, true);
    }
};

TEST_F(OperatorNodesTest, EveryOperatorComputesPrintsAndReportsItsKind)
{
    for (const auto& operation : operators()) {
        const NodePointer node = operation.make(number("6"), number("3"));
        EXPECT_EQ(run(node)->toString(), operation.result) << operation.className;
        EXPECT_EQ(node->toString(), "6" + operation.text + "3") << operation.className;
        EXPECT_EQ(node->getType(), operation.type) << operation.className;
        EXPECT_EQ(node->getName(), operation.className);
    }
    // Errors add up over the loop, so one check at the end covers every row.
    EXPECT_TRUE(messages().empty());
}

TEST_F(OperatorNodesTest, EveryOperatorRefusesAnEmptyOperandWithOneErrorAfterRunningBoth)
{
    for (const auto& operation : operators()) {
        const std::string expected = "RUNTIME_ERROR: Invalid expression in '" + operation.className + "' at line number 7";
        // Left gives nothing without an error: the right one still runs in full.
        resetRun();
        // Held by the test as well as by the tree, so its run count can still be read after the
        // tree is gone.
        auto right = giving(newNumber(1));
        // A probe without a behaviour returns null and records nothing, so the only message can
        // come from the operator itself.
        EXPECT_EQ(run(operation.make(probe(), right)), nullptr);
        EXPECT_EQ(right->runs, 1) << operation.className;
        EXPECT_EQ(messages(), std::vector<std::string>{expected});
        // Left fails with an error: the right literal returns at once through its entry check.
        resetRun();
        // No variable is declared in the fresh scope, so `u` fails. The child's line comes first
        // and the operator's own line follows.
        EXPECT_EQ(run(operation.make(variable("u"), number("1"))), nullptr);
        EXPECT_EQ(messages(),
                  (std::vector<std::string>{"RUNTIME_ERROR: Variable 'u' not declared at line number 7", expected}));
        // Both empty: still one error of the node's own.
        resetRun();
        run(operation.make(probe(), probe()));
        EXPECT_EQ(messages(), std::vector<std::string>{expected});
        // A missing child: nothing recorded, nothing printed.
        resetRun();
        auto present = giving(newNumber(1));
        const NodePointer incomplete = operation.make(present, nullptr);
        EXPECT_EQ(run(incomplete), nullptr);
        // The left operand is present but never runs: the node looks for a missing child before it
        // evaluates either side.
        EXPECT_EQ(present->runs, 0);
        // The text is empty as a whole, although the left operand alone would print "p".
        EXPECT_EQ(incomplete->toString(), "");
        EXPECT_TRUE(messages().empty()) << operation.className;
    }
}

TEST_F(OperatorNodesTest, OperationRunsOnTheOperandObjectsAndTheirRefusalsStand)
{
    // A table appends the very right object; its comparison refusal carries the node's line.
    auto table = newTable();
    declare("t", table);
    const VariablePointer element = newNumber(1);
    // Null is not a sign of failure here: appending gives no value, and the message list stays
    // empty.
    EXPECT_EQ(run(make<Nodes::AddNode>(variable("t"), giving(element))), nullptr);
    // The first element appended to an empty table is found under "1". The comparison is by
    // pointer, so a stored copy would fail.
    EXPECT_EQ(table->get("1", nullptr), element);
    EXPECT_TRUE(messages().empty());
    // Both operands have a value, so the operator does not add its "Invalid expression" line. The
    // single error comes from the comparison, which is why the node's name must not appear in it.
    EXPECT_EQ(run(make<Nodes::IfUnderNode>(variable("t"), number("1"))), nullptr);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find(" at line number 7"), std::string::npos);
    EXPECT_EQ(messages()[0].find("IfUnderNode"), std::string::npos);
}

TEST_F(OperatorNodesTest, LeftChainEvaluatesInSourceOrder)
{
    std::string order;
    auto operand = [&](const std::string& name, double value) {
        // Name and value are copied because the probe runs after this helper has returned; `order`
        // can be a reference because it lives until the end of the test.
        return probe([&order, name, value, this](const ScopePointer&, const ScopePointer&) {
            order += name;
            return newNumber(value);
        });
    };
    // ((a - b) - c) * d
    const NodePointer node = make<Nodes::MulNode>(
        make<Nodes::SubNode>(make<Nodes::SubNode>(operand("a", 10), operand("b", 4)), operand("c", 3)),
        operand("d", 2));
    // 10 - 4 = 6, 6 - 3 = 3, 3 * 2 = 6. Grouping to the right would give another number, and the
    // order of the letters shows that operands run from left to right.
    EXPECT_EQ(run(node)->toString(), "6");
    EXPECT_EQ(order, "abcd");
}

TEST_F(OperatorNodesTest, FailureInsideAChainGivesOneLinePerEnclosingOperator)
{
    const NodePointer node = make<Nodes::AddNode>(make<Nodes::AddNode>(variable("u"), number("1")), number("2"));
    EXPECT_EQ(run(node), nullptr);
    // The innermost failure is recorded first. The inner AddNode then gives nothing, which is an
    // empty operand for the outer one, so the same line appears twice.
    EXPECT_EQ(messages(), (std::vector<std::string>{"RUNTIME_ERROR: Variable 'u' not declared at line number 7",
                                                    "RUNTIME_ERROR: Invalid expression in 'AddNode' at line number 7",
                                                    "RUNTIME_ERROR: Invalid expression in 'AddNode' at line number 7"}));
}

TEST_F(OperatorNodesTest, IncompleteNodeInsideAChainGivesAnEmptyOperandToItsParent)
{
    auto right = giving(newNumber(1));
    // The inner node lacks a child and gives nothing without a message; only the outer one, which
    // has both children, records an error. It still runs its right side.
    const NodePointer node = make<Nodes::AddNode>(make<Nodes::SubNode>(number("1"), nullptr), right);
    EXPECT_EQ(run(node), nullptr);
    EXPECT_EQ(right->runs, 1);
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Invalid expression in 'AddNode' at line number 7"});
    // The incomplete inner node prints as an empty text, so only the plus sign and the probe's "p"
    // remain.
    EXPECT_EQ(node->toString(), "+p");
}

TEST_F(OperatorNodesTest, TwoMinusSignsKeepABlankSoTheTextScansBack)
{
    // Only a minus directly before another minus needs the blank. After a plus, or before a plain
    // name, the text stays closed up, as the last two lines show.
    EXPECT_EQ(make<Nodes::SubNode>(variable("a"), make<Nodes::UnaryMinusNode>(variable("b")))->toString(), "a- -b");
    EXPECT_EQ(make<Nodes::UnaryMinusNode>(make<Nodes::UnaryMinusNode>(variable("x")))->toString(), "- -x");
    EXPECT_EQ(make<Nodes::AddNode>(variable("a"), make<Nodes::UnaryMinusNode>(variable("b")))->toString(), "a+-b");
    EXPECT_EQ(make<Nodes::SubNode>(variable("a"), variable("b"))->toString(), "a-b");
}

TEST_F(OperatorNodesTest, UnaryOperators)
{
    const VariablePointer five = newNumber(5);
    declare("x", five);
    declare("t", newText("t"));
    declare("zero", newText("0"));
    declare("table", newTable());
    struct Case {
        NodePointer node;
        std::string result;
    };
    // Zero keeps no sign when negated. The text "0" and an empty table count as false, so their
    // negation is 1, while the text "t" counts as true. The complement works on whole numbers: ~5
    // is -6, and 2.7 loses its fraction first, so ~2 gives -3.
    const std::vector<Case> cases = {
        {make<Nodes::UnaryMinusNode>(variable("x")), "-5"},
        {make<Nodes::UnaryMinusNode>(number("0")), "0"},
        {make<Nodes::UnaryNotNode>(number("0")), "1"},
        {make<Nodes::UnaryNotNode>(number("5")), "0"},
        {make<Nodes::UnaryNotNode>(variable("zero")), "1"},
        {make<Nodes::UnaryNotNode>(variable("t")), "0"},
        {make<Nodes::UnaryNotNode>(variable("table")), "1"},
        {make<Nodes::BitwiseComplementNode>(number("5")), "-6"},
        {make<Nodes::BitwiseComplementNode>(number("2.7")), "-3"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(run(testCase.node)->toString(), testCase.result) << testCase.node->toString();
    }
    // The minus made a new number; changing its operand would have left -5 in the variable.
    EXPECT_EQ(five->toString(), "5");
    // The minus of a text gives nothing and records nothing of its own.
    EXPECT_EQ(run(make<Nodes::UnaryMinusNode>(variable("t"))), nullptr);
    EXPECT_TRUE(messages().empty());
    // A missing child is silent, while a child that is present but gives nothing, as the probe
    // below does, leads to an error.
    EXPECT_EQ(run(make<Nodes::UnaryNotNode>(nullptr)), nullptr);
    EXPECT_TRUE(messages().empty());
    run(make<Nodes::UnaryMinusNode>(probe()));
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Invalid expression in 'UnaryMinusNode' at line number 7"});
}

TEST_F(OperatorNodesTest, UnaryTextFormsAndKinds)
{
    EXPECT_EQ(make<Nodes::UnaryMinusNode>(variable("x"))->toString(), "-x");
    EXPECT_EQ(make<Nodes::UnaryNotNode>(variable("a"))->toString(), "!a");
    EXPECT_EQ(make<Nodes::BitwiseComplementNode>(variable("a"))->toString(), "~a");
    EXPECT_EQ(make<Nodes::BitwiseComplementNode>(nullptr)->toString(), "");
    // The kind does not depend on the operand, so a node without one is enough to ask for it.
    EXPECT_EQ(make<Nodes::UnaryMinusNode>(nullptr)->getType(), 32);
    EXPECT_EQ(make<Nodes::UnaryNotNode>(nullptr)->getType(), 33);
    EXPECT_EQ(make<Nodes::BitwiseComplementNode>(nullptr)->getType(), 3);
}

TEST_F(OperatorNodesTest, LogicalOperatorsShortCircuitAndGiveNewOnesAndZeros)
{
    struct Case {
        bool isAnd;
        std::string left;
        std::string right;
        std::string result;
        // 0 where the left side alone decides the result, otherwise 1.
        int rightRuns;
    };
    // The result is 1 or 0 and not an operand: 2 && 3 gives 1 instead of 3, and 0 || 7 gives 1
    // instead of 7.
    const std::vector<Case> cases = {
        {true, "0", "1", "0", 0}, {true, "2", "3", "1", 1}, {true, "2", "0", "0", 1},
        {false, "1", "0", "1", 0}, {false, "0", "7", "1", 1}, {false, "0", "0", "0", 1},
    };
    for (const auto& testCase : cases) {
        // The literal is run beforehand and its value put into a probe, because a number node does
        // not count its runs.
        auto right = giving(run(number(testCase.right)));
        const NodePointer node = testCase.isAnd ? make<Nodes::IfAndNode>(number(testCase.left), right)
                                                : make<Nodes::IfOrNode>(number(testCase.left), right);
        const VariablePointer result = run(node);
        EXPECT_EQ(result->toString(), testCase.result) << node->toString();
        EXPECT_EQ(right->runs, testCase.rightRuns) << node->toString();
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(OperatorNodesTest, LogicalOperatorRefusals)
{
    auto right = probe();
    run(make<Nodes::IfAndNode>(variable("a"), right));
    // A failed left side ends the evaluation here, unlike in the binary operators, which run both
    // sides before they refuse.
    EXPECT_EQ(right->runs, 0);
    EXPECT_EQ(messages(), (std::vector<std::string>{"RUNTIME_ERROR: Variable 'a' not declared at line number 7",
                                                    "RUNTIME_ERROR: Invalid expression in 'IfAndNode' at line number 7"}));
    resetRun();
    // The left side is 0, so || has to evaluate the right one and meets its failure.
    run(make<Nodes::IfOrNode>(number("0"), variable("b")));
    EXPECT_EQ(messages(), (std::vector<std::string>{"RUNTIME_ERROR: Variable 'b' not declared at line number 7",
                                                    "RUNTIME_ERROR: Invalid expression in 'IfOrNode' at line number 7"}));
    resetRun();
    // The left 1 would decide the result by itself, but a missing right child still makes the
    // whole node give nothing.
    const NodePointer incomplete = make<Nodes::IfOrNode>(number("1"), nullptr);
    EXPECT_EQ(run(incomplete), nullptr);
    EXPECT_EQ(incomplete->toString(), "");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(make<Nodes::IfAndNode>(variable("a"), variable("b"))->toString(), "a&&b");
    EXPECT_EQ(make<Nodes::IfOrNode>(variable("a"), variable("b"))->toString(), "a||b");
    EXPECT_EQ(incomplete->getType(), 17);
    EXPECT_EQ(make<Nodes::IfAndNode>(nullptr, nullptr)->getType(), 13);
}

// Builds on the operator fixture for its helpers only; the tests defined for that fixture are not
// run again for this one.
class IndexingNodesTest : public OperatorNodesTest {
protected:
    // An element of an inner table is read by nesting: the read of a[1] becomes the base of the
    // read of [2].
    NodePointer read(NodePointer base, NodePointer index) const
    {
        return make<Nodes::ArrayGetNode>(std::move(base), std::move(index));
    }
    // Takes all indexes in one list, outermost first: {1, 2} stands for a[1][2].
    NodePointer store(NodePointer base, std::vector<NodePointer> indexes, NodePointer value) const
    {
        return make<Nodes::ArraySetNode>(std::move(base), std::move(indexes), std::move(value));
    }
};

TEST_F(IndexingNodesTest, ReadGivesTheStoredElementByTheIndexText)
{
    auto table = newTable();
    const VariablePointer element = newNumber(9);
    table->set("1", element, nullptr);
    table->set("1.5", newNumber(2), nullptr);
    declare("a", table);
    // The number 1 and the text "1" lead to the same element, because the key is the text of the
    // index; 1.5 stays a key of its own.
    EXPECT_EQ(run(read(variable("a"), number("1"))), element);
    EXPECT_EQ(run(read(variable("a"), text("1"))), element);
    EXPECT_EQ(run(read(variable("a"), number("1.5")))->toString(), "2");
    // A key that is not in the table gives null without an error, as the empty message list below
    // confirms.
    EXPECT_EQ(run(read(variable("a"), number("7"))), nullptr);
    declare("s", newText("abc"));
    // Characters of a text count from 0, so index 1 of "abc" is "b".
    EXPECT_EQ(run(read(variable("s"), number("1")))->toString(), "b");
    EXPECT_TRUE(messages().empty());
    // A constant around a table is readable by index.
    declare("k", std::make_shared<Variables::ConstantVariable>(passable, table));
    EXPECT_EQ(run(read(variable("k"), number("1"))), element);
}

TEST_F(IndexingNodesTest, ReadRefusals)
{
    declare("n", newNumber(1));
    struct Case {
        std::string name;
        std::function<NodePointer()> build;
        std::vector<std::string> expected;
    };
    // A missing index node is an error here, whereas the binary operators pass over a missing
    // child in silence. A base without a value leads to "Invalid expression", but an index without
    // one has its own message, which carries no line number.
    const std::vector<Case> cases = {
        {"missing index", [&] { return read(variable("n"), nullptr); },
         {"RUNTIME_ERROR: Invalid expression in 'ArrayGetNode' at line number 7"}},
        {"undeclared base", [&] { return read(variable("u"), number("0")); },
         {"RUNTIME_ERROR: Variable 'u' not declared at line number 7",
          "RUNTIME_ERROR: Invalid expression in 'ArrayGetNode' at line number 7"}},
        {"undeclared index", [&] { return read(text("abc"), variable("u")); },
         {"RUNTIME_ERROR: Variable 'u' not declared at line number 7", "RUNTIME_ERROR: Invalid index on 'ArrayGetNode'"}},
        {"number base", [&] { return read(variable("n"), number("0")); },
         {"RUNTIME_ERROR: Variable nis not an array at line number 7"}},
    };
    for (const auto& testCase : cases) {
        // The expected lists hold the errors of one case only, so those of the case before have to
        // go.
        passable->getErrorManager()->removeAll();
        EXPECT_EQ(run(testCase.build()), nullptr) << testCase.name;
        EXPECT_EQ(messages(), testCase.expected) << testCase.name;
    }
}

TEST_F(IndexingNodesTest, IndexingWorksAfterAnEarlierError)
{
    passable->getErrorManager()->add("earlier");
    // Its base runs the entry check and gives nothing, so the read records.
    EXPECT_EQ(run(read(variable("a"), number("0"))), nullptr);
    EXPECT_EQ(messages().back(), "RUNTIME_ERROR: Invalid expression in 'ArrayGetNode' at line number 7");
    auto table = newTable();
    // Probes skip the entry check, so both operands have values in spite of the earlier errors.
    // The table has no element 0, which gives null and leaves the count at two.
    EXPECT_EQ(run(read(giving(table), giving(newNumber(0)))), nullptr);
    EXPECT_EQ(messages().size(), 2u);
}

TEST_F(IndexingNodesTest, StoreCreatesInnerTablesAndStoresACopy)
{
    auto table = newTable();
    declare("a", table);
    const VariablePointer five = newNumber(5);
    declare("x", five);
    // Stores x in a[1][2] while `a` is still empty, so the table for a[1] has to be made on the
    // way. It takes the name of the outer variable.
    run(store(variable("a"), {number("1"), number("2")}, variable("x")));
    EXPECT_EQ(table->toVector().size(), 1u);
    const VariablePointer inner = table->get("1", nullptr);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getType(), Types::VarType::ARRAY);
    EXPECT_EQ(inner->getName(), "a");
    const VariablePointer stored = inner->get("2", nullptr);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, five);
    // Changing the source after the store shows that the element is separate from it: x is now 6
    // and a[1][2] still 5.
    five->setValue(6.0);
    EXPECT_EQ(stored->toString(), "5");
    EXPECT_TRUE(messages().empty());
}

TEST_F(IndexingNodesTest, InnerTablesStayWhenTheValueFails)
{
    auto table = newTable();
    declare("a", table);
    // The inner table is made before the value is evaluated and is not taken back when that fails:
    // a[1] exists afterwards and a[1][2] does not. Only the variable's own error is recorded, with
    // no second line from the store.
    EXPECT_EQ(run(store(variable("a"), {number("1"), number("2")}, variable("u"))), nullptr);
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Variable 'u' not declared at line number 7"});
    ASSERT_NE(table->get("1", nullptr), nullptr);
    EXPECT_EQ(table->get("1", nullptr)->get("2", nullptr), nullptr);
}

TEST_F(IndexingNodesTest, StoreRefusals)
{
    declare("n", newNumber(1));
    declare("s", newText("s"));
    // A constant table can be read by index but not stored into, so this case is refused with the
    // same message as a number base.
    declare("k", std::make_shared<Variables::ConstantVariable>(passable, newTable()));
    declare("a", newTable());
    struct Case {
        std::string name;
        std::function<NodePointer()> build;
        std::vector<std::string> expected;
    };
    // For an undeclared base the second line names the base's node, not the store. An empty index
    // list is reported as a missing argument. The last two cases, a null index and a null value,
    // are refused without any message.
    const std::vector<Case> cases = {
        {"missing base", [&] { return store(nullptr, {number("0")}, number("1")); },
         {"RUNTIME_ERROR: Variable '' not declared at line number 7"}},
        {"undeclared base", [&] { return store(variable("u"), {number("0")}, number("1")); },
         {"RUNTIME_ERROR: Variable 'u' not declared at line number 7",
          "RUNTIME_ERROR: Invalid expression in 'GetVarNode' at line number 7"}},
        {"number base", [&] { return store(variable("n"), {number("0")}, number("1")); },
         {"RUNTIME_ERROR: Variable nis not an array at line number 7"}},
        {"constant table", [&] { return store(variable("k"), {number("0")}, number("1")); },
         {"RUNTIME_ERROR: Variable kis not an array at line number 7"}},
        {"no index", [&] { return store(variable("a"), {}, number("1")); },
         {"FUNCTION_ERROR: 'a' function requires 1 argument at line number 7"}},
        {"text element", [&] { return store(variable("s"), {number("0")}, number("1")); },
         {"RUNTIME_ERROR: Cannot call 'set' method in 's' string variable. String is not an array at line number 7"}},
        {"missing index node", [&] { return store(variable("a"), {nullptr, number("0")}, number("1")); }, {}},
        {"missing value", [&] { return store(variable("a"), {number("0")}, nullptr); }, {}},
    };
    for (const auto& testCase : cases) {
        passable->getErrorManager()->removeAll();
        EXPECT_EQ(run(testCase.build()), nullptr) << testCase.name;
        EXPECT_EQ(messages(), testCase.expected) << testCase.name;
    }
    // Several cases aimed at `a`, and none may leave an element behind: it must still print like a
    // new table.
    EXPECT_EQ(lookUp("a")->toString(), newTable()->toString());
}

TEST_F(IndexingNodesTest, TextFormsAndKinds)
{
    EXPECT_EQ(store(variable("a"), {number("1"), number("2")}, number("5"))->toString(), "a[1][2]=5");
    // A null index prints as empty brackets and a null value drops the equals sign too, but
    // without a base the whole text is empty.
    EXPECT_EQ(store(variable("a"), {nullptr}, nullptr)->toString(), "a[]");
    EXPECT_EQ(store(nullptr, {number("1")}, number("5"))->toString(), "");
    EXPECT_EQ(read(read(variable("a"), number("1")), number("2"))->toString(), "a[1][2]");
    // Unlike the store, a read with a missing index prints nothing at all, not even its base.
    EXPECT_EQ(read(variable("a"), nullptr)->toString(), "");
    EXPECT_EQ(read(nullptr, nullptr)->getType(), 37);
    EXPECT_EQ(store(nullptr, {}, nullptr)->getType(), 38);
}

} // namespace
} // namespace NodesTesting
