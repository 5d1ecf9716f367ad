// The stack one level of nesting takes when a script is parsed and run, and when it is
// parsed and printed: never more than the parser's nesting limit allows for, or a
// script within the limit could end the process on a small stack.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "nodes/nodefactoryfactory.h"
#include "orvointerpreter.h"
#include "parser/parser.h"
#include "stack_measure.h"

using OrvoInterpreter::Interpreter;
using OrvoInterpreter::Parser;

namespace {

// The pieces of one script, joined as head, opening repeated, inner, closing repeated, tail.
struct Nesting {
    std::string name;
    std::string head;
    std::string opening;
    std::string inner;
    std::string closing;
    std::string tail;
};

// The prologue declares everything the kinds refer to, so each script also runs. Brackets at depth
// 2 end in "x = ((1));".
std::string nested(const Nesting& nesting, int depth)
{
    std::string script = "let t = array(); t[0] = 0; function f(a) { return a; } let x = 0; " + nesting.head;
    for (int level = 0; level < depth; ++level) {
        script += nesting.opening;
    }
    script += nesting.inner;
    for (int level = 0; level < depth; ++level) {
        script += nesting.closing;
    }
    return script + nesting.tail;
}

double stackOf(const std::string& script, bool formatting)
{
    Interpreter interpreter;
    // Tokenised before measuring, so only parsing and running or printing count.
    auto tokens = interpreter.parseText(script);
    const auto factory = std::make_shared<OrvoInterpreter::Nodes::NodeFactoryFactory>()->build(
        OrvoInterpreter::Nodes::ORVO_CODE);
    return StackMeasure::bytesTaken([&]() {
        // Built inside the measured call, because the parser's own recursion is to be included.
        // The tokens are moved out, so the callable is good for one call.
        Parser parser(std::move(tokens), factory, formatting);
        if (formatting) {
            parser.toString();
        } else {
            parser.execute();
        }
    });
}

} // namespace

TEST(ParserStackTest, ALevelOfNestingTakesNoMoreThanTheLimitAllowsFor)
{
    // Right operands have no inner part: depth 2 gives "x = 1 && (1 && (1));". The loops end
    // because their body sets x to 1.
    const std::vector<Nesting> kinds = {
        {"brackets", "x = ", "(", "1", ")", ";"},
        {"calls", "x = ", "f(", "1", ")", ";"},
        {"built-in calls", "x = ", "abs(", "1", ")", ";"},
        {"indexes", "x = ", "t[", "0", "]", ";"},
        {"element stores", "t[", "t[", "0", "]", "] = 1;"},
        {"right operands", "x = 1", " && (1", "", ")", ";"},
        {"ifs", "", "if (1) { ", "x = 1;", " }", ""},
        {"loops", "", "while (x < 1) { ", "x = 1;", " }", ""},
    };
    constexpr int shallower = 100;
    constexpr int deeper = 400;
    for (const auto& kind : kinds) {
        for (const bool formatting : {false, true}) {
            SCOPED_TRACE(kind.name + (formatting ? ", formatted" : ", run"));
            // Subtracting the shallow run cancels the stack that does not depend on depth; the
            // remainder is spread over the 300 extra levels.
            const double perLevel = (stackOf(nested(kind, deeper), formatting) -
                                     stackOf(nested(kind, shallower), formatting)) / (deeper - shallower);
            EXPECT_LE(perLevel, static_cast<double>(Parser::bytesPerNestingLevel));
        }
    }
}
