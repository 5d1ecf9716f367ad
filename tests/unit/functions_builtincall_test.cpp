// The built-in calling protocol, proved through small test-only built-ins:
// count rules and their messages, missing nodes, evaluation order, empty
// values, the exception handler and the result makers.
#include "nodes_fixture.h"

#include <stdexcept>

#include "functions/builtincall.h"
#include "functions/function.h"
#include "functions/functions.h"
#include "nodes/getfuncnode.h"

namespace NodesTesting {
namespace {

using Functions::BuiltinCall;
using Functions::Function;

// sum(a, b): the shape every ordinary built-in takes.
class Sum final : public Function {
public:
    // BuiltinCall takes the name for its messages from the function, so this is the 'sum' in the
    // expected texts.
    explicit Sum(std::shared_ptr<Passable> passable) : Function(std::move(passable)) { setName("sum"); }

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                              const ScopePointer& localScope, const NodeList& argumentNodes) override
    {
        BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
        // Checks the count, then looks for missing nodes, then evaluates the arguments in order
        // and looks for empty values. The first of these steps that fails records one error and
        // gives false. Only after true may value(0) and value(1) be dereferenced.
        if (!call.exactly(2)) {
            return emptyResult;
        }
        return call.number(call.value(0)->toDouble() + call.value(1)->toDouble());
    }
};

// A built-in with a configurable rule and work, for the other paths.
class Flexible final : public Function {
public:
    using Rule = std::function<bool(BuiltinCall&)>;
    using Work = std::function<Variables::Result(BuiltinCall&)>;

    Flexible(std::shared_ptr<Passable> passable, Rule rule, Work work)
        : Function(std::move(passable)), rule(std::move(rule)), work(std::move(work))
    {
        setName("flex");
    }

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                              const ScopePointer& localScope, const NodeList& argumentNodes) override
    {
        BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
        // The rule runs outside guarded, so an exception from a rule would not become an error
        // record.
        if (!rule(call)) {
            return emptyResult;
        }
        // An exception from the work is caught in guarded, recorded as an error and answered with
        // an empty result.
        return call.guarded([&] { return work(call); });
    }

private:
    Rule rule;
    Work work;
};

class BuiltinCallTest : public NodesTest {
protected:
    // The temporary Sum lives to the end of the full expression, so it still exists while toObject
    // turns its result into a pointer.
    VariablePointer callSum(std::vector<NodePointer> arguments)
    {
        return Sum(passable).execute(token, global, global, arguments).toObject(passable);
    }
    VariablePointer callFlexible(Flexible::Rule rule, Flexible::Work work, std::vector<NodePointer> arguments)
    {
        return Flexible(passable, std::move(rule), std::move(work))
            .execute(token, global, global, arguments)
            .toObject(passable);
    }
    // The two are replaced together because the scope is built on the passable. A scope left over
    // from the last row would still hold the old one.
    void resetRun()
    {
        passable = std::make_shared<Passable>();
        global = std::make_shared<Variables::Scope>("Global scope", passable, true);
    }
};

TEST_F(BuiltinCallTest, EvaluatesTheArgumentsAndGivesTheResult)
{
    EXPECT_EQ(callSum({number("2"), number("3")})->toString(), "5");
    EXPECT_TRUE(messages().empty());
}

// One probe fills all positions of both calls, so its single counter covers them: it stays 0
// because the count is checked before anything runs. Each call adds one message, which names the
// required 2 and not the 1 or 3 given.
TEST_F(BuiltinCallTest, WrongCountRecordsOnlyTheCountErrorInTheSingular)
{
    auto first = probe();
    EXPECT_EQ(callSum({first}), nullptr);
    EXPECT_EQ(callSum({first, first, first}), nullptr);
    EXPECT_EQ(first->runs, 0);
    EXPECT_EQ(messages(), (std::vector<std::string>{"FUNCTION_ERROR: 'sum' function requires 2 argument at line number 7",
                                                    "FUNCTION_ERROR: 'sum' function requires 2 argument at line number 7"}));
}

// The hole comes second and the first node is sound, so evaluating while checking would have set
// runs to 1.
TEST_F(BuiltinCallTest, MissingNodeIsFoundBeforeAnythingIsEvaluated)
{
    auto first = giving(newNumber(1));
    EXPECT_EQ(callSum({first, nullptr}), nullptr);
    EXPECT_EQ(first->runs, 0);
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Invalid argument in 'sum' at line number 7"});
}

// An empty first value does not keep the second argument from running, hence "ab". The two empty
// values together still make one error.
TEST_F(BuiltinCallTest, EveryArgumentIsEvaluatedInOrderAndEmptyValuesGiveOneError)
{
    std::string order;
    auto empty = probe([&](const ScopePointer&, const ScopePointer&) {
        order += "a";
        return VariablePointer{};
    });
    auto second = probe([&](const ScopePointer&, const ScopePointer&) {
        order += "b";
        return VariablePointer{};
    });
    EXPECT_EQ(callSum({empty, second}), nullptr);
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Invalid argument in 'sum' at line number 7"});
}

// The variable node records its own error and gives no value. The built-in then finds the empty
// value and adds a second error, so the cause comes first in the list.
TEST_F(BuiltinCallTest, FailingArgumentIsFollowedByTheBuiltinsOwnError)
{
    EXPECT_EQ(callSum({variable("x"), number("2")}), nullptr);
    EXPECT_EQ(messages(), (std::vector<std::string>{"RUNTIME_ERROR: Variable 'x' not declared at line number 7",
                                                    "RUNTIME_ERROR: Invalid argument in 'sum' at line number 7"}));
}

// The number in the message can differ from the limit that was checked. expectAtLeast(2) states
// its own 2, but expectAtLeast(1, 0) states 0, and the third number of expectBetween(1, 2, 1) is
// the one printed when 3 arguments arrive.
TEST_F(BuiltinCallTest, OtherCountRulesUseTheAtLeastMessage)
{
    struct Case {
        std::string name;
        Flexible::Rule rule;
        std::size_t arguments;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"at least 2 of 1", [](BuiltinCall& call) { return call.expectAtLeast(2); }, 1,
         "FUNCTION_ERROR: 'flex' function requires 2 argument at line number 7"},
        {"at least 1 stating 0", [](BuiltinCall& call) { return call.expectAtLeast(1, 0); }, 0,
         "FUNCTION_ERROR: 'flex' function requires 0 argument at line number 7"},
        {"between 1 and 2 of 3", [](BuiltinCall& call) { return call.expectBetween(1, 2, 1); }, 3,
         "FUNCTION_ERROR: 'flex' function requires 1 argument at line number 7"},
        {"between 1 and 2 of 2", [](BuiltinCall& call) { return call.expectBetween(1, 2, 1); }, 2, ""},
        {"exactly 0 of 1", [](BuiltinCall& call) { return call.expectExactly(0); }, 1,
         "FUNCTION_ERROR: 'flex' function requires 0 argument at line number 7"},
    };
    for (const auto& testCase : cases) {
        resetRun();
        // Repeats one node pointer, as only the number of arguments matters to these rules.
        std::vector<NodePointer> arguments(testCase.arguments, number("1"));
        callFlexible(testCase.rule, [this](BuiltinCall&) { return newNumber(1); }, arguments);
        // An empty expected text stands for no error at all and not for an error with an empty
        // message.
        EXPECT_EQ(messages(), testCase.expected.empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{testCase.expected})
            << testCase.name;
    }
}

TEST_F(BuiltinCallTest, ManyArgumentsAndPartialEvaluation)
{
    std::vector<NodePointer> arguments;
    for (int position = 1; position <= 7; ++position) {
        arguments.push_back(number(std::to_string(position)));
    }
    const auto total = [](BuiltinCall& call) {
        double sum = 0;
        for (std::size_t index = 0; index < call.argumentCount(); ++index) {
            // The 100 marks an argument without a value, so the sum tells how many were evaluated:
            // all seven give 1 + 2 + ... + 7 = 28, the first two give 1 + 2 + 5 * 100 = 503.
            sum += call.value(index) ? call.value(index)->toDouble() : 100;
        }
        return call.number(sum);
    };
    EXPECT_EQ(callFlexible([](BuiltinCall& call) { return call.evaluate(); }, total, arguments)->toString(), "28");
    // Only the first two are evaluated; the others read as no value.
    EXPECT_EQ(callFlexible([](BuiltinCall& call) { return call.evaluate(2); }, total, arguments)->toString(), "503");
    EXPECT_TRUE(messages().empty());
}

// invalid_argument and out_of_range have texts of their own, and runtime_error shows the form for
// other standard exceptions. Each text ends with what(), and an empty what() for out_of_range also
// drops the period and the blank.
TEST_F(BuiltinCallTest, HandlerMapsTheThreeKindsOfStandardException)
{
    struct Case {
        std::function<void()> raise;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {[] { throw std::invalid_argument("stod"); }, "FUNCTION_ERROR: Invalid argument in 'flex'.stod at line number 7"},
        {[] { throw std::out_of_range("too big"); }, "FUNCTION_ERROR: Out of range in 'flex'. too big at line number 7"},
        {[] { throw std::out_of_range(""); }, "FUNCTION_ERROR: Out of range in 'flex' at line number 7"},
        {[] { throw std::runtime_error("boom"); }, "FUNCTION_ERROR: 'flex' :boom at line number 7"},
    };
    for (const auto& testCase : cases) {
        resetRun();
        // exactly(0) passes for the empty argument list, so the work is reached and can throw.
        const VariablePointer result = callFlexible([](BuiltinCall& call) { return call.exactly(0); },
                                                    [&](BuiltinCall&) -> VariablePointer {
                                                        testCase.raise();
                                                        // Not reached, since each row throws, but the lambda
                                                        // needs a value to return.
                                                        return nullptr;
                                                    },
                                                    {});
        EXPECT_EQ(result, nullptr);
        EXPECT_EQ(messages(), std::vector<std::string>{testCase.expected});
    }
}

// number gives a bare result, while numberObject gives an object for the same 2.5. A truth value
// is the number 1 or 0, and the objects have no name until something gives them one.
TEST_F(BuiltinCallTest, ResultMakersGiveNewUnnamedValues)
{
    Sum sum(passable);
    const std::vector<NodePointer> none;
    BuiltinCall call(sum, token, global, global, none);
    EXPECT_EQ(call.number(2.5).toText(), "2.5");
    EXPECT_EQ(call.truth(true).toText(), "1");
    EXPECT_EQ(call.truth(false).toText(), "0");
    EXPECT_TRUE(call.number(2.5).isBare());
    EXPECT_EQ(call.numberObject(2.5)->getName(), "");
    EXPECT_EQ(call.text("abc")->getType(), Types::VarType::STRING);
    EXPECT_EQ(call.text("abc")->getName(), "");
    EXPECT_EQ(call.table()->getType(), Types::VarType::ARRAY);
    // The argument list is empty, so 0 and 3 both lie outside it. Such an index gives null and
    // does not read past the list.
    EXPECT_EQ(call.node(0), nullptr);
    EXPECT_EQ(call.evaluateNode(3), nullptr);
    EXPECT_EQ(call.functionName(), "sum");
}

TEST_F(BuiltinCallTest, CalledThroughTheTableByTheCallNode)
{
    auto functions = std::make_shared<Functions::FunctionManager>(passable);
    functions->addFunction("sum");
    auto builtin = std::make_shared<Sum>(passable);
    // Fatal, because the node below finds the built-in by its name in this table and could give no
    // sum if it had not been accepted.
    ASSERT_TRUE(functions->setFunction("sum", builtin));
    const NodePointer node =
        std::make_shared<Nodes::GetFuncNode>(passable, token, "sum", functions, std::vector<NodePointer>{number("1"), number("2")});
    EXPECT_EQ(run(node)->toString(), "3");
}

} // namespace
} // namespace NodesTesting
