// Calls: the call node, user-defined functions with their copies, references,
// scopes and stack-trace entries, the call-depth limit, and the function table.
#include "nodes_fixture.h"

#include <pthread.h>

#include "functions/customfunction.h"
#include "functions/emptyfunction.h"
#include "functions/functions.h"
#include "nodes/addnode.h"
#include "nodes/arraysetnode.h"
#include "nodes/getfuncnode.h"
#include "nodes/ifnode.h"
#include "nodes/ifovernode.h"
#include "nodes/incrementnode.h"
#include "nodes/setreturnnode.h"
#include "nodes/subnode.h"
#include "variables/refvariable.h"

namespace NodesTesting {
namespace {

using Functions::CustomFunction;
using Functions::FunctionManager;

// Runs work on a thread with the stack size the interpreter itself runs on.
void runOnInterpreterStack(const std::function<void()>& work)
{
    // This is 2^30 bytes, one GiB. The deep recursion tests need it, because each script call uses
    // native stack.
    constexpr std::size_t stackSize = std::size_t{1} << 30;
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, stackSize), 0);
    pthread_t thread;
    // pthread_create passes on only a void*, so the job travels as a heap copy. The new thread
    // owns it and deletes it after the work has run.
    auto* copy = new std::function<void()>(work);
    const auto entry = [](void* argument) -> void* {
        auto* job = static_cast<std::function<void()>*>(argument);
        (*job)();
        delete job;
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, entry, copy), 0);
    pthread_attr_destroy(&attributes);
    // The join must come before returning: callers pass lambdas that capture their locals by
    // reference and read the results straight afterwards.
    pthread_join(thread, nullptr);
}

// The fixture keeps one function table. define fills it, and call builds nodes that look their
// function up by name when they run, so a body may hold a call to a function that is not set yet,
// even to itself.
class CallTest : public NodesTest {
protected:
    std::shared_ptr<FunctionManager> functions = std::make_shared<FunctionManager>(passable);

    // Registers a function the way the parser does: the body, made by makeBody, has its
    // variable nodes placed in the slots of the function's calls, the parameters first.
    void define(const std::string& name, std::vector<std::string> parameters,
                const std::function<NodePointer()>& makeBody)
    {
        // The name has to be registered first, because setFunction refuses a function whose own
        // name is not in the table.
        functions->addFunction(name);
        functions->setFunction(name, function(name, std::move(parameters), makeBody));
    }
    std::shared_ptr<CustomFunction> function(const std::string& name, std::vector<std::string> parameters,
                                             const std::function<NodePointer()>& makeBody)
    {
        // The parameters must claim their slots before the body is placed, so that they come first
        // and in order. The layout's size is read last, once the body has been placed.
        Variables::FrameLayout layout;
        for (const std::string& parameter : parameters) {
            layout.slotOf(parameter);
        }
        NodePointer body = placedIn(layout, makeBody);
        return std::make_shared<CustomFunction>(passable, token, name, std::move(parameters), std::move(body),
                                                layout.size());
    }
    NodePointer call(const std::string& name, std::vector<NodePointer> arguments, TokenPointer at = nullptr) const
    {
        // Without a token of its own the call uses the fixture's, which is where the line number 7
        // in the expected messages comes from.
        return std::make_shared<Nodes::GetFuncNode>(passable, at ? at : token, name, functions, std::move(arguments));
    }
    NodePointer returning(NodePointer value) const
    {
        return std::make_shared<Nodes::SetReturnNode>(passable, std::move(value));
    }
};

TEST_F(CallTest, CallReturnsTheFunctionsValueAndLeavesTheCallersScopeAlone)
{
    // function twice(x) { return x + x; }
    define("twice", {"x"}, [&] { return chain({returning(make<Nodes::AddNode>(variable("x"), variable("x")))}); });
    // The probe stands after the call in the same chain. It must still run, which shows that a
    // return inside the function ends only the function's body and not the caller's chain.
    auto after = probe();
    const NodePointer script = chain({call("twice", {number("4")}), after});
    EXPECT_EQ(run(script), nullptr);
    EXPECT_EQ(after->runs, 1);
    // A return value left in the caller's scope would look like a return of the script itself.
    EXPECT_EQ(global->getReturnValue(), nullptr);
    EXPECT_EQ(run(call("twice", {number("4")}))->toString(), "8");
    EXPECT_TRUE(messages().empty());
}

TEST_F(CallTest, UnknownNameIsRecordedWithoutEvaluatingArguments)
{
    auto argument = probe();
    EXPECT_EQ(run(call("nosuch", {argument})), nullptr);
    // The name is checked before the arguments, so an argument with side effects does not run for
    // an unknown function.
    EXPECT_EQ(argument->runs, 0);
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Function 'nosuch' not declared at line number 7"});
    // After that error a call does nothing and records nothing.
    define("f", {}, [&] { return chain({probe()}); });
    // The function f exists now, yet the call gives null, because the earlier error is still
    // recorded. The message count stays at one.
    EXPECT_EQ(run(call("f", {})), nullptr);
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(CallTest, ArgumentsAreCopiesExceptReferences)
{
    // function bump(v) { v++; }
    define("bump", {"v"}, [&] { return chain({make<Nodes::IncrementNode>(variable("v"))}); });
    // The test keeps its own pointer to the variable, so it sees whether the increment reached the
    // original or only a copy: 1 stays 1 for a plain argument and becomes 2 through the reference.
    const VariablePointer counter = newNumber(1);
    declare("c", counter);
    run(call("bump", {variable("c")}));
    EXPECT_EQ(counter->toString(), "1");
    declare("r", std::make_shared<Variables::RefVariable>(passable, counter));
    run(call("bump", {variable("r")}));
    EXPECT_EQ(counter->toString(), "2");

    // function fill(t) { t[0] = 1; }
    define("fill", {"t"}, [&] {
        return chain({make<Nodes::ArraySetNode>(variable("t"), std::vector<NodePointer>{number("0")}, number("1"))});
    });
    auto table = newTable();
    declare("t", table);
    run(call("fill", {variable("t")}));
    // Tables are copied like numbers: the write to index 0 landed in the function's copy, and the
    // caller's table still has no such entry.
    EXPECT_EQ(table->get("0", nullptr), nullptr);
    EXPECT_TRUE(messages().empty());
}

TEST_F(CallTest, ArgumentsSeeTheCallersScopesAndAnEmptyOneLeavesItsParameterUnbound)
{
    declare("x", newNumber(10));
    // function pick(x, y) { return y; } called as pick(nothing(), x)
    define("pick", {"x", "y"}, [&] { return chain({returning(variable("y"))}); });
    define("nothing", {}, [&] { return chain({probe()}); });
    // The first argument gives no value, which is no error and does not shift the others: y still
    // takes the second argument. That argument is read in the caller's scope, where x is 10, and
    // not from the callee's unbound x.
    EXPECT_EQ(run(call("pick", {call("nothing", {}), variable("x")}))->toString(), "10");
    // function echo(x) { return x; } with an empty argument reads the global x.
    define("echo", {"x"}, [&] { return chain({returning(variable("x"))}); });
    // The parameter x stays unbound here, so the read in the body goes on to the outer scope and
    // finds 10.
    EXPECT_EQ(run(call("echo", {call("nothing", {})}))->toString(), "10");
    EXPECT_TRUE(messages().empty());
}

TEST_F(CallTest, WrongArgumentCountEvaluatesNothingAndPushesNoTrace)
{
    define("one", {"a"}, [&] { return chain({probe()}); });
    auto first = probe();
    auto second = probe();
    // The count is compared before anything is evaluated, so neither probe runs. The call is not
    // entered either, which is why an error is recorded without a trace entry.
    EXPECT_EQ(run(call("one", {first, second})), nullptr);
    EXPECT_EQ(first->runs + second->runs, 0);
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Unmatched specified number of arguments at line number 7"});
    EXPECT_TRUE(traces().empty());
}

TEST_F(CallTest, NoReturnAndEmptyBodyGiveNoValue)
{
    define("quiet", {}, [&] { return chain({probe()}); });
    // A null body is allowed and behaves like a body without a return.
    define("empty", {}, [&] { return nullptr; });
    EXPECT_EQ(run(call("quiet", {})), nullptr);
    EXPECT_EQ(run(call("empty", {})), nullptr);
    EXPECT_TRUE(messages().empty());
}

TEST_F(CallTest, ErrorsUnwindPushingOneEntryPerCallInnermostFirst)
{
    // function g() { nosuch; }  function f() { g(); }  f();
    define("g", {}, [&] { return chain({variable("nosuch")}); });
    define("f", {}, [&] { return chain({call("g", {}, tokenAt(3))}); });
    auto after = probe();
    EXPECT_EQ(run(chain({call("f", {}, tokenAt(5)), after})), nullptr);
    EXPECT_EQ(after->runs, 0);
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Variable 'nosuch' not declared at line number 7"});
    EXPECT_EQ(traces(), (std::vector<std::string>{"f at line number 3", "Global scope at line number 5"}));
}

TEST_F(CallTest, FailingArgumentStopsBeforeTheBody)
{
    auto body = probe();
    define("f", {"a"}, [&] { return chain({body}); });
    EXPECT_EQ(run(call("f", {variable("u")})), nullptr);
    EXPECT_EQ(body->runs, 0);
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Variable 'u' not declared at line number 7"});
    // Unlike a wrong argument count, an argument that fails leaves a trace entry for the call,
    // although the body never started.
    EXPECT_EQ(traces(), std::vector<std::string>{"Global scope at line number 7"});
}

TEST_F(CallTest, TextForms)
{
    EXPECT_EQ(call("f", {variable("a"), variable("b")})->toString(), "f(a,b)");
    EXPECT_EQ(call("f", {})->toString(), "f()");
    // A missing argument prints as nothing. The comma belongs to the argument before it, so a hole
    // at the end leaves "f(a,)", while a hole in the middle adds no second comma.
    EXPECT_EQ(call("f", {variable("a"), nullptr})->toString(), "f(a,)");
    EXPECT_EQ(call("f", {variable("a"), nullptr, variable("b")})->toString(), "f(a,b)");
    EXPECT_EQ(call("f", {})->getType(), 11);
    const auto withBody = function("add", {"a", "b"}, [&] { return chain({returning(variable("a"))}); });
    EXPECT_EQ(withBody->toString({}), "function add(a,b){return a}");
    // A null body prints as empty braces.
    const auto empty = function("nop", {}, [] { return nullptr; });
    EXPECT_EQ(empty->toString({}), "function nop(){}");
}

TEST_F(CallTest, TableOperations)
{
    EXPECT_TRUE(functions->addFunction("f"));
    EXPECT_FALSE(functions->addFunction("f"));
    // Registering a name puts a placeholder under it until setFunction supplies the real function.
    // Calling it reports an undeclared function under the placeholder's name, not under "f".
    EXPECT_EQ(functions->get("f")->getName(), "EmptyFunction");
    EXPECT_EQ(run(call("f", {probe()})), nullptr);
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Function 'EmptyFunction' not declared at line number 7"});

    // setFunction needs the function's own name to be registered, then renames it.
    auto stranger = function("zzz", {}, [] { return nullptr; });
    // The target "f" is registered, but the function's own name "zzz" is not, and that is the name
    // which counts.
    EXPECT_FALSE(functions->setFunction("f", stranger));
    auto named = function("f", {}, [] { return nullptr; });
    // Here the own name "f" is registered, so the function is accepted under "g", which was never
    // added. The entry for "f" stays.
    EXPECT_TRUE(functions->setFunction("g", named));
    EXPECT_EQ(named->getName(), "g");
    EXPECT_EQ(functions->get("g"), named);
    EXPECT_TRUE(functions->exists("f"));

    EXPECT_TRUE(functions->removeFunction("f"));
    EXPECT_FALSE(functions->removeFunction("f"));
    EXPECT_EQ(functions->get("f"), nullptr);
    EXPECT_FALSE(functions->exists("F"));
}

TEST_F(CallTest, TableTextListsFunctionsInDefinitionOrder)
{
    // The names are deliberately out of alphabetical order, so a table that sorted them would give
    // a different text.
    for (const std::string name : {"zeta", "alpha", "mid", "beta"}) {
        define(name, {}, [] { return nullptr; });
    }
    // A name that was added and removed again leaves no trace in the text.
    functions->addFunction("broken");
    functions->removeFunction("broken");
    EXPECT_EQ(functions->toString(), "function zeta(){}function alpha(){}function mid(){}function beta(){}");
    EXPECT_EQ(std::make_shared<FunctionManager>(passable)->toString(), "");
}

TEST_F(CallTest, ReleasingTheTableReleasesFunctionsWhoseBodiesCallThemselves)
{
    define("loop", {}, [&] { return chain({call("loop", {})}); });
    // The function's body holds a call node made with the same table. If that node owned the
    // table, the two would keep each other alive and this pointer would not expire.
    const std::weak_ptr<FunctionManager> watch = functions;
    // This node outlives the table. Running it then must report an undeclared function instead of
    // reaching into freed memory.
    const NodePointer orphan = call("loop", {});
    functions.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(run(orphan), nullptr);
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Function 'loop' not declared at line number 7"});
}

// Two recursive functions serve the depth tests: one that only the limit can end, and one that
// ends by itself after a chosen number of levels.
class CallDepthTest : public CallTest {
protected:
    // function f(n) { return f(n + 1); }
    void defineEndless()
    {
        define("f", {"n"},
               [&] { return chain({returning(call("f", {make<Nodes::AddNode>(variable("n"), number("1"))}))}); });
    }
    // function down(n) { if (n > 0) { return down(n - 1) + 1; } return 0; }
    void defineCountdown()
    {
        // Each level adds 1 to the result of the level below, so the result equals the starting n:
        // down(2) is (0 + 1) + 1 = 2. A lost level would show in the number, and the pending
        // addition keeps each call active until the inner one returns.
        define("down", {"n"}, [&] {
            const NodePointer recurse =
                make<Nodes::AddNode>(call("down", {make<Nodes::SubNode>(variable("n"), number("1"))}), number("1"));
            return chain({make<Nodes::IfNode>(make<Nodes::IfOverNode>(variable("n"), number("0")),
                                              chain({returning(recurse)}), nullptr),
                          returning(number("0"))});
        });
    }
};

TEST_F(CallDepthTest, DeepRecursionWorksNormally)
{
    defineCountdown();
    VariablePointer result;
    // At the deepest point 15001 calls are active, for n from 15000 down to 0.
    runOnInterpreterStack([&] { result = run(call("down", {number("15000")})); });
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->toString(), "15000");
    EXPECT_TRUE(messages().empty());
}

TEST_F(CallDepthTest, EndlessRecursionEndsWithOneErrorLineAndTheTrace)
{
    defineEndless();
    runOnInterpreterStack([&] { run(call("f", {number("0")})); });
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Maximum call depth exceeded in 'f' at line number 7"});
    const std::vector<std::string> entries = traces();
    // This has to be an ASSERT, since front() and back() below are undefined on an empty vector.
    // The trace holds as many entries as the limit allows calls.
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(CustomFunction::maximumCallDepth));
    EXPECT_EQ(entries.front(), "f at line number 7");
    EXPECT_EQ(entries.back(), "Global scope at line number 7");
}

TEST_F(CallDepthTest, SmallStackEndsRecursionBeforeItOverflows)
{
    // The test runner's main thread has an ordinary stack, far smaller than
    // the limit needs: the check on the remaining stack stops first.
    defineEndless();
    run(call("f", {number("0")}));
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Maximum call depth exceeded in 'f' at line number 7"});
    // How many calls fit depends on the stack and the build, so only the presence of a trace is
    // checked, not its length.
    EXPECT_FALSE(traces().empty());
    // The count of active calls is back to zero: a fresh run recurses normally.
    passable->getErrorManager()->removeAll();
    // The recorded errors had to be removed first, because a call does nothing while one is
    // present.
    defineCountdown();
    EXPECT_EQ(run(call("down", {number("100")}))->toString(), "100");
}

} // namespace
} // namespace NodesTesting
