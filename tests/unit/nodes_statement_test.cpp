// The statement nodes: the entry check, return unwinding, the if and while
// rules with their error lines, the formatter wrappers, and chains far longer
// than the stack would allow by recursion.
#include "nodes_fixture.h"

#include "nodes/addnode.h"
#include "nodes/arraygetnode.h"
#include "nodes/bracketnode.h"
#include "nodes/ifnode.h"
#include "nodes/incrementnode.h"
#include "nodes/ifundernode.h"
#include "nodes/semicolonnode.h"
#include "nodes/setreturnnode.h"
#include "nodes/setvarnode.h"
#include "nodes/subnode.h"
#include "nodes/whilenode.h"

namespace NodesTesting {
namespace {

using Nodes::IfNode;
using Nodes::RunNode;
using Nodes::SemicolonNode;
using Nodes::SetReturnNode;
using Nodes::WhileNode;

// Builds small statement trees by hand and runs them in the global scope of the base fixture. The
// helpers supply the return, the step and the condition that the loop tests share. Tests compare
// pointers where it matters which object comes back, and texts where only the value matters.
class StatementNodesTest : public NodesTest {
protected:
    // Built directly from passable and the value, not through make. A null value stands for a bare
    // return.
    NodePointer returning(NodePointer value) const { return std::make_shared<SetReturnNode>(passable, std::move(value)); }
    // i = i + 1
    NodePointer incrementOf(const std::string& name) const
    {
        // The name is looked up on each execution, so one node serves every pass of a loop: with i
        // at 0 it stores 1, with i at 1 it stores 2.
        return make<Nodes::SetVarNode>(name, make<Nodes::AddNode>(variable(name), number("1")));
    }
    NodePointer under(const std::string& name, const std::string& limit) const
    {
        return make<Nodes::IfUnderNode>(variable(name), number(limit));
    }
};

TEST_F(StatementNodesTest, EntryCheckStopsEveryNodeAfterAnErrorWithoutRunningChildren)
{
    // The error is recorded before any node runs, so each node below meets it at its own entry.
    passable->getErrorManager()->add("earlier");
    auto child = giving(newNumber(1));
    // One child fills every operand position, so its single counter covers all the nodes that have
    // children.
    const std::vector<NodePointer> nodes = {
        make<RunNode>(child, child),
        make<IfNode>(child, child, child),
        make<WhileNode>(child, child, child),
        make<Nodes::AddNode>(child, child),
        returning(child),
        std::make_shared<SemicolonNode>(passable, child),
        number("5"),
    };
    for (const auto& node : nodes) {
        EXPECT_EQ(run(node), nullptr) << node->getName();
    }
    EXPECT_EQ(child->runs, 0);
    // The count is still 1 because a stopped node adds no line of its own.
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(StatementNodesTest, EntryCheckHandsOnAStoredReturnValueEvenWhenItIsZero)
{
    // Zero is used because it is a false value: a check that tested the truth of the stored value,
    // and not its presence, would run the nodes as usual.
    const VariablePointer stored = newNumber(0);
    global->setReturnValue(stored);
    auto child = giving(newNumber(1));
    EXPECT_EQ(run(make<RunNode>(child, child)), stored);
    EXPECT_EQ(run(make<Nodes::AddNode>(child, child)), stored);
    // Even a literal gives way: the result is the stored 0 and not its own 5.
    EXPECT_EQ(run(number("5")), stored);
    EXPECT_EQ(child->runs, 0);
}

TEST_F(StatementNodesTest, ReturnStopsTheRestOfTheChainAndUnwindsThroughIfAndWhile)
{
    declare("i", newNumber(0));
    auto after = probe();
    // while (i < 5) { if (1) { return i; } i = i + 1; } after
    const NodePointer body = chain({make<IfNode>(number("1"), chain({returning(variable("i"))}), nullptr),
                                    incrementOf("i")});
    // First pass: 0 < 5 holds, the inner if returns i, and the increment is skipped. The condition
    // is then asked again, its entry check yields the stored 0, and the loop ends. The entry check
    // of the rest hands that 0 up without running its probe.
    const NodePointer script = make<WhileNode>(under("i", "5"), body, chain({after}));
    const VariablePointer result = run(script);
    ASSERT_NE(result, nullptr);
    // The return hands up the variable's own object, not a copy of it.
    EXPECT_EQ(result, lookUp("i"));
    // Still 0, so the increment after the if was not reached.
    EXPECT_EQ(lookUp("i")->toString(), "0");
    EXPECT_EQ(after->runs, 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(StatementNodesTest, ReturnInAnotherScopeDoesNotStopThisOne)
{
    // The value is stored in a separate call scope while the chain runs in the global one. Return
    // values belong to a scope, so the statement must still run.
    const auto callScope = Variables::Scope::forCall("f", 0, passable);
    callScope->setReturnValue(newNumber(3));
    auto statement = probe();
    EXPECT_EQ(run(chain({statement})), nullptr);
    EXPECT_EQ(statement->runs, 1);
}

TEST_F(StatementNodesTest, IfRecordsItsErrors)
{
    struct Case {
        std::string name;
        // A function and not a finished node, because the loop below replaces passable for each
        // case and the nodes have to be built on the new one.
        std::function<NodePointer()> build;
        std::vector<std::string> expected;
    };
    // A missing then branch is an error only once the condition is true: with 1 it is recorded,
    // with 0 the node gives nothing and stays silent. A condition that fails by itself leaves two
    // lines, its own first and then the one from the if.
    const std::vector<Case> cases = {
        {"then branch missing", [&] { return make<IfNode>(number("1"), nullptr, nullptr); },
         {"RUNTIME_ERROR: Invalid expression in 'IfNode' at line number 7"}},
        {"false without branches", [&] { return make<IfNode>(number("0"), nullptr, nullptr); }, {}},
        {"condition missing", [&] { return make<IfNode>(nullptr, probe(), nullptr); },
         {"RUNTIME_ERROR: Failed to compare in 'IfNode' at line number 7"}},
        {"condition fails", [&] { return make<IfNode>(variable("u"), probe(), nullptr); },
         {"RUNTIME_ERROR: Variable 'u' not declared at line number 7",
          "RUNTIME_ERROR: Failed to compare in 'IfNode' at line number 7"}},
    };
    for (const auto& testCase : cases) {
        // Each case needs an empty error list, since an error left by the case before would stop
        // the node at its entry check. The scope is rebuilt second because it is given the new
        // passable.
        passable = std::make_shared<Passable>();
        global = std::make_shared<Variables::Scope>("Global scope", passable, true);
        EXPECT_EQ(run(testCase.build()), nullptr) << testCase.name;
        EXPECT_EQ(messages(), testCase.expected) << testCase.name;
    }
}

TEST_F(StatementNodesTest, ElseIfChainRunsTheFirstTrueBranchOnly)
{
    auto first = probe();
    auto second = probe();
    auto otherwise = probe();
    // Each else-if is an IfNode in the else position of the one before. The conditions are 0, 1,
    // 1: the third is true as well, so its probe would count a run if the chain went on after the
    // second.
    const NodePointer node = make<IfNode>(
        number("0"), first, make<IfNode>(number("1"), second, make<IfNode>(number("1"), otherwise, nullptr)));
    EXPECT_EQ(run(node), nullptr);
    EXPECT_EQ(first->runs, 0);
    EXPECT_EQ(second->runs, 1);
    EXPECT_EQ(otherwise->runs, 0);
    // The text shows the nesting: an else-if prints as a whole if inside the braces of the else.
    EXPECT_EQ(node->toString(), "if (0){p}else{if (1){p}else{if (1){p}}}");
}

TEST_F(StatementNodesTest, ReturnInsideElseIfReachesTheTop)
{
    // The outer if has no then branch, which does no harm here because its condition is 0.
    const NodePointer node =
        make<IfNode>(number("0"), nullptr, make<IfNode>(number("1"), chain({returning(number("0"))}), nullptr));
    const VariablePointer result = run(chain({node, failing()}));
    // The returned value is a false one, so this also shows that unwinding depends on a value
    // being stored and not on its truth.
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->toString(), "0");
    EXPECT_TRUE(messages().empty());
}

TEST_F(StatementNodesTest, WhileFalseFromTheStartRunsTheRestWithoutLookingAtTheBody)
{
    auto after = probe();
    // A null body is accepted as long as the condition is false at the first test. The third
    // argument is the rest, the statements that follow the loop.
    EXPECT_EQ(run(make<WhileNode>(number("0"), nullptr, chain({after}))), nullptr);
    EXPECT_EQ(after->runs, 1);
    EXPECT_TRUE(messages().empty());
}

TEST_F(StatementNodesTest, WhileTrueWithoutBodyRecordsAndSkipsTheRest)
{
    auto after = probe();
    // The same null body becomes an error as soon as the condition is true, and then the rest is
    // not run.
    EXPECT_EQ(run(make<WhileNode>(number("1"), nullptr, chain({after}))), nullptr);
    EXPECT_EQ(after->runs, 0);
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Invalid expression in 'WhileNode' at line number 7"});
}

TEST_F(StatementNodesTest, WhileWithoutConditionFailsToCompare)
{
    EXPECT_EQ(run(make<WhileNode>(nullptr, probe(), nullptr)), nullptr);
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Failed to compare in 'WhileNode' at line number 7"});
}

TEST_F(StatementNodesTest, FailingBodyIsFollowedByTheLoopsOwnErrorLine)
{
    declare("i", newNumber(0));
    auto after = probe();
    // The first pass raises i to 1 and then fails on the undeclared name. The loop adds its own
    // line after that and stops: a second pass would be allowed by 1 < 3, but only one line about
    // the name is expected.
    const NodePointer body = chain({incrementOf("i"), variable("nosuch")});
    EXPECT_EQ(run(make<WhileNode>(under("i", "3"), body, chain({after}))), nullptr);
    EXPECT_EQ(messages(), (std::vector<std::string>{"RUNTIME_ERROR: Variable 'nosuch' not declared at line number 7",
                                                    "RUNTIME_ERROR: Invalid expression in 'WhileNode' at line number 7"}));
    EXPECT_EQ(after->runs, 0);
}

TEST_F(StatementNodesTest, ConditionIsEvaluatedOnceMoreAfterAReturn)
{
    // The condition's entry check yields the stored value: a true one makes
    // the loop hand it up, a false one (0) ends the loop and the rest's entry
    // check hands it up; without a rest the loop itself gives nothing.
    struct Case {
        std::string returned;
        bool withRest;
        // False only for a returned 0 without a rest, where nothing is left to pick up the stored
        // value.
        bool expectValue;
        int conditionRuns;
    };
    for (const Case& testCase : {Case{"5", true, true, 2}, Case{"0", true, true, 2}, Case{"0", false, false, 2},
                                 Case{"5", false, true, 2}}) {
        // A fresh scope matters as much as fresh errors here: a return value left from the case
        // before would be handed on by the loop's entry check before its condition ran.
        passable = std::make_shared<Passable>();
        global = std::make_shared<Variables::Scope>("Global scope", passable, true);
        // Acts out the entry check of a real condition while counting its runs. The first call
        // finds nothing stored and gives 1, so the body runs and returns; the second call gives
        // the stored value. That makes 2 runs in each case.
        auto condition = probe([&](const ScopePointer&, const ScopePointer& local) {
            return local->getReturnValue() ? local->getReturnValue() : newNumber(1);
        });
        auto after = probe();
        const NodePointer loop = make<WhileNode>(condition, chain({returning(number(testCase.returned))}),
                                                 testCase.withRest ? chain({after}) : nullptr);
        const VariablePointer result = run(loop);
        const std::string label = testCase.returned + (testCase.withRest ? " with rest" : " without rest");
        EXPECT_EQ(result != nullptr, testCase.expectValue) << label;
        // The case that expects no value has nothing to print, so the text is compared only when
        // there is a result.
        if (result) {
            EXPECT_EQ(result->toString(), testCase.returned) << label;
        }
        EXPECT_EQ(condition->runs, testCase.conditionRuns) << label;
        // The rest is never executed, not even for a returned 0 that ends the loop normally.
        EXPECT_EQ(after->runs, 0) << label;
    }
}

TEST_F(StatementNodesTest, LoopWithoutRestInsideAChainHandsUpTheReturnedZero)
{
    // Enclosed in a RunNode, the checks after the loop find the stored 0.
    const NodePointer loop = make<WhileNode>(number("1"), chain({returning(number("0"))}), nullptr);
    // Run alone, a loop that returns 0 and has no rest gives nothing, as the test above shows. The
    // enclosing chain makes the difference.
    const VariablePointer result = run(chain({loop}));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->toString(), "0");
}

TEST_F(StatementNodesTest, LoopCountsToTheLimit)
{
    declare("i", newNumber(0));
    // The pass that starts with i at 999 stores 1000, and then 1000 < 1000 is false, so the limit
    // itself is reached but not passed.
    run(make<WhileNode>(under("i", "1000"), chain({incrementOf("i")}), nullptr));
    EXPECT_EQ(lookUp("i")->toString(), "1000");
    EXPECT_TRUE(messages().empty());
}

TEST_F(StatementNodesTest, SetReturnStoresTheValueObjectItself)
{
    const VariablePointer value = newNumber(4);
    // The result and the scope share one object with the operand, so a change made in place
    // through one of them is seen through the others.
    EXPECT_EQ(run(returning(giving(value))), value);
    EXPECT_EQ(global->getReturnValue(), value);
}

TEST_F(StatementNodesTest, SetReturnWithoutValueStoresNothingAndTheChainGoesOn)
{
    auto after = probe();
    // A bare return leaves the scope without a return value, so the chain finds nothing to hand up
    // and carries on with the next statement.
    EXPECT_EQ(run(chain({returning(nullptr), after})), nullptr);
    EXPECT_EQ(global->getReturnValue(), nullptr);
    EXPECT_EQ(after->runs, 1);
}

TEST_F(StatementNodesTest, SemicolonRunsItsStatementEvenWithAStoredReturnValue)
{
    global->setReturnValue(newNumber(2));
    // SemicolonNode ignores a stored return value, unlike RunNode and AddNode above, so the result
    // is 9 and not 2. It still stops after an error, as the first test shows.
    auto statement = giving(newNumber(9));
    const VariablePointer result = run(std::make_shared<SemicolonNode>(passable, statement));
    EXPECT_EQ(statement->runs, 1);
    EXPECT_EQ(result->toString(), "9");
}

TEST_F(StatementNodesTest, BracketPassesItsOperandsValueOrRecords)
{
    const VariablePointer value = newNumber(3);
    // The order of the three runs matters: the last one records an error, after which any further
    // node would be stopped at its entry. A missing operand gives nothing silently, while an
    // operand that yields nothing is recorded.
    EXPECT_EQ(run(make<Nodes::BracketNode>(giving(value))), value);
    EXPECT_EQ(run(make<Nodes::BracketNode>(nullptr)), nullptr);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(run(make<Nodes::BracketNode>(probe())), nullptr);
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Invalid expression in 'BracketNode' at line number 7"});
}

TEST_F(StatementNodesTest, TextForms)
{
    auto semicolon = [&](NodePointer statement) { return std::make_shared<SemicolonNode>(passable, statement); };
    // Nothing is executed here, so undeclared names do no harm. A semicolon around a semicolon
    // prints only one, an if without an else branch leaves out the else, and a while prints its
    // rest directly after the closing brace.
    const std::vector<std::pair<NodePointer, std::string>> cases = {
        {chain({semicolon(variable("a")), semicolon(variable("b"))}), "a;b;"},
        {semicolon(semicolon(variable("a"))), "a;"},
        {semicolon(nullptr), ""},
        {returning(number("5")), "return 5"},
        {returning(nullptr), "return"},
        {make<IfNode>(variable("c"), nullptr, nullptr), "if (c){}"},
        {make<IfNode>(variable("c"), chain({variable("a")}), chain({variable("b")})), "if (c){a}else{b}"},
        {make<WhileNode>(variable("c"), chain({variable("a")}), chain({variable("b")})), "while (c){a}b"},
        {make<WhileNode>(variable("c"), nullptr, nullptr), "while (c){}"},
        {make<Nodes::BracketNode>(variable("a")), "(a)"},
        {make<Nodes::BracketNode>(nullptr), ""},
    };
    for (const auto& [node, expected] : cases) {
        EXPECT_EQ(node->toString(), expected);
    }
}

TEST_F(StatementNodesTest, KindNumbers)
{
    // The numbers are fixed values, so a change to the order or numbering of the kinds shows up
    // here. Null children are enough, because the kind does not depend on them.
    EXPECT_EQ(make<RunNode>(nullptr, nullptr)->getType(), 26);
    EXPECT_EQ(std::make_shared<SemicolonNode>(passable, nullptr)->getType(), 27);
    EXPECT_EQ(returning(nullptr)->getType(), 28);
    EXPECT_EQ(make<IfNode>(nullptr, nullptr, nullptr)->getType(), 15);
    EXPECT_EQ(make<WhileNode>(nullptr, nullptr, nullptr)->getType(), 34);
    EXPECT_EQ(make<Nodes::BracketNode>(nullptr)->getType(), 7);
}

// Far longer than recursion on an ordinary 8 MiB stack would survive, so
// these pass only because the chains are walked in loops.
constexpr int longChain = 100000;

TEST_F(StatementNodesTest, HundredThousandStatementsRunPrintAndAreReleased)
{
    declare("i", newNumber(0));
    std::vector<NodePointer> statements(longChain, nullptr);
    for (auto& statement : statements) {
        statement = make<Nodes::IncrementNode>(variable("i"));
    }
    NodePointer script = chain(statements);
    // Drops the references held by the vector, so that the reset below can release the whole chain
    // at once and not just its head.
    statements.clear();
    // Each increment gives a value, but the chain as a whole gives nothing unless a return value
    // is stored.
    EXPECT_EQ(run(script), nullptr);
    EXPECT_EQ(lookUp("i")->toString(), "100000");
    // Each statement prints as i++, three characters, which makes 300000 in all.
    EXPECT_EQ(script->toString().size(), 3u * longChain);
    // Releasing is tested as well: destructors that called each other from node to node would go
    // 100000 levels deep here.
    script.reset();
}

TEST_F(StatementNodesTest, LongChainOfLoopsStopsAtAReturnValue)
{
    // while (0) {} while (0) {} ... return 8; while (0) {} ...
    NodePointer rest;
    // Built from the back, since each loop takes what follows it as an argument. Position runs
    // from 99999 down to 0 and the return is placed at 50000, so 50000 loops run before it and
    // 49999 stand after it.
    for (int position = longChain; position-- > 0;) {
        rest = position == longChain / 2 ? chain({returning(number("8")), rest})
                                         : make<WhileNode>(number("0"), nullptr, rest);
    }
    const VariablePointer result = run(rest);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->toString(), "8");
    // One loop prints as 11 characters, so 22 cover the first two.
    EXPECT_EQ(rest->toString().substr(0, 22), "while (0){}while (0){}");
}

TEST_F(StatementNodesTest, LongElseIfChain)
{
    auto last = probe();
    NodePointer node = make<IfNode>(number("1"), last, nullptr);
    // Wraps the true if from the inside out. Execution passes 100000 false conditions before it
    // reaches the probe, which must run once.
    for (int position = 0; position < longChain; ++position) {
        node = make<IfNode>(number("0"), nullptr, node);
    }
    EXPECT_EQ(run(node), nullptr);
    EXPECT_EQ(last->runs, 1);
    // Each level adds 14 characters and the innermost if adds 9, which gives 1400009.
    EXPECT_EQ(node->toString().size(), std::string("if (0){}else{}").size() * longChain + std::string("if (1){p}").size());
}

TEST_F(StatementNodesTest, LongLeftGroupingChains)
{
    // 1+1+...+1 and a[0][0]...[0] nest to the left, one level per term.
    NodePointer sum = number("1");
    for (int term = 1; term < longChain; ++term) {
        // Odd terms add 1 and even terms subtract -1, so each of the 99999 steps raises the sum by
        // 1, from 1 to 100000. Alternating the two node types makes the walk cope with a mixed
        // chain.
        sum = term % 2 ? make<Nodes::AddNode>(sum, number("1")) : make<Nodes::SubNode>(sum, number("-1"));
    }
    EXPECT_EQ(run(sum)->toString(), "100000");
    // The space before -1 keeps the two minus signs from printing as a decrement.
    EXPECT_EQ(sum->toString().substr(0, 9), "1+1- -1+1");

    declare("a", newText("x"));
    NodePointer read = variable("a");
    for (int level = 0; level < longChain; ++level) {
        // Element 0 of the one-character text x is x again, so the result stays the same at any
        // depth.
        read = make<Nodes::ArrayGetNode>(read, number("0"));
    }
    EXPECT_EQ(run(read)->toString(), "x");
    // One character for the name and three for each [0], 300001 in all.
    EXPECT_EQ(read->toString().size(), 1u + 3u * longChain);
    EXPECT_TRUE(messages().empty());
}

} // namespace
} // namespace NodesTesting
