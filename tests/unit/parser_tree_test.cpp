// The trees the parser builds: shapes, grouping, the token each node carries
// and the formatter's wrappers, seen through a probing node factory.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "errorreporting/error.h"
#include "errorreporting/errors.h"
#include "parser/parser.h"
#include "parser_probe.h"
#include "passable.h"
#include "tokens/filetokenmanager.h"
#include "tokens/scanner.h"

namespace {

using namespace ParserTesting;

// Turns a script source into two things the cases can compare: a one-line text of the parsed tree
// and the list of recorded error messages. The source goes through a temporary file, the scanner
// and a parser whose nodes come from a probing factory, and describe writes the resulting tree as
// text. The parameterised suites hold tables of sources with expected trees, without and with
// formatting, or with expected errors. In a tree text, the part after "@" is the token the node
// carries, parentheses hold its children, braces hold a list and "_" stands for an absent child.
struct ParseResult {
    std::string tree;
    std::vector<std::string> errors;
};

// Scans the source as a script file, so that lines count from 1.
ParseResult parseSource(const std::string& source, bool formatting)
{
    // mkstemp overwrites the six X characters in place, so this must be a writable array that ends
    // with them, not a pointer to a literal.
    char path[] = "/tmp/orvo-parser-test-XXXXXX";
    const int descriptor = mkstemp(path);
    // ASSERT_NE would not compile here, because it returns void from the enclosing function and
    // this one returns a ParseResult.
    EXPECT_NE(descriptor, -1);
    {
        // The block ends the stream's life, which flushes and closes it before the scanner opens
        // the same path. Binary mode keeps the line ends just as the case wrote them.
        std::ofstream file(path, std::ios::binary);
        file << source;
    }
    // The file manager rather than the text manager is used because it counts lines from 1, and
    // the expected error messages depend on that.
    auto tokens = Tokens::Scanner().tokenize(std::make_shared<Tokens::FileTokenManager>(path));
    // The scan has already returned its whole token list, and the parser works from that list, so
    // the file can go before parsing starts.
    std::remove(path);
    Parser parser(std::move(tokens), std::make_shared<ProbeFactory>(), formatting);
    // Parsing happens inside this initialiser. The errors must be read after it, since the parser
    // records them in its passable while it builds the tree.
    ParseResult result{describe(parser.parse()), {}};
    for (const auto& error : parser.getPassable()->getErrorManager()->get()) {
        result.errors.push_back(error->getMessage());
    }
    return result;
}

// The source doubles as the failure message, so a failing row can be found in the tables by its
// text.
struct TreeCase {
    const char* source;
    const char* tree;
};

class RunTreeTest : public testing::TestWithParam<TreeCase> {};

// Runs with formatting off, so the expected trees hold no Semi or Bracket nodes.
TEST_P(RunTreeTest, BuildsTree)
{
    const ParseResult result = parseSource(GetParam().source, false);
    EXPECT_EQ(result.tree, GetParam().tree) << GetParam().source;
    // The streamed part is evaluated only when the expectation fails, that is when errors is not
    // empty, so front() always has an element to return.
    EXPECT_TRUE(result.errors.empty()) << GetParam().source << ": " << result.errors.front();
}

// In "10 - 4 - 3" the inner Sub holds 10 and 4 and carries the second "-", the token that follows
// the 4, while the outer one carries ";". Number and variable leaves carry their own token. In the
// shift case nothing follows "@" in Shl and Add, because the scanner gives the ">>" token an empty
// content. That case also shows that "+" binds tighter than the shifts. A quoted "5" becomes a
// Num, and a unary plus adds no node.
INSTANTIATE_TEST_SUITE_P(
    Expressions, RunTreeTest,
    testing::Values(
        // Operator nodes carry the token after their right operand.
        TreeCase{"return 1 + 2 * 3;", "Run@;(Return@-(Add@;(Num[1]@1,Mul@;(Num[2]@2,Num[3]@3))),_)"},
        TreeCase{"return 10 - 4 - 3;", "Run@;(Return@-(Sub@;(Sub@-(Num[10]@10,Num[4]@4),Num[3]@3)),_)"},
        TreeCase{"return a / b * c % d;",
                 "Run@;(Return@-(Mod@;(Mul@%(Div@*(Var[a]@a,Var[b]@b),Var[c]@c),Var[d]@d)),_)"},
        // The five loosest operators take the whole rest as their right operand.
        TreeCase{"return a && b || c;", "Run@;(Return@-(And@;(Var[a]@a,Or@;(Var[b]@b,Var[c]@c))),_)"},
        TreeCase{"return a || b && c;", "Run@;(Return@-(Or@;(Var[a]@a,And@;(Var[b]@b,Var[c]@c))),_)"},
        TreeCase{"return a | b & c;", "Run@;(Return@-(BitOr@;(Var[a]@a,BitAnd@;(Var[b]@b,Var[c]@c))),_)"},
        TreeCase{"return a & b | c;", "Run@;(Return@-(BitAnd@;(Var[a]@a,BitOr@;(Var[b]@b,Var[c]@c))),_)"},
        TreeCase{"return a ^ b ^ c;", "Run@;(Return@-(BitXor@;(Var[a]@a,BitXor@;(Var[b]@b,Var[c]@c))),_)"},
        TreeCase{"return a == b && c < d;",
                 "Run@;(Return@-(And@;(Eq@&&(Var[a]@a,Var[b]@b),Lt@;(Var[c]@c,Var[d]@d))),_)"},
        // Comparisons group to the left and mix only as ==, then <, then >.
        TreeCase{"return a < b < c;", "Run@;(Return@-(Lt@;(Lt@<(Var[a]@a,Var[b]@b),Var[c]@c)),_)"},
        TreeCase{"return a == b < c > d;", "Run@;(Return@-(Gt@;(Lt@>(Eq@<(Var[a]@a,Var[b]@b),Var[c]@c),Var[d]@d)),_)"},
        TreeCase{"return a != b <= c >= d;",
                 "Run@;(Return@-(Ge@;(Le@>=(Ne@<=(Var[a]@a,Var[b]@b),Var[c]@c),Var[d]@d)),_)"},
        TreeCase{"return 1 << 2 + 3 >> 4;",
                 "Run@;(Return@-(Shr@;(Shl@(Num[1]@1,Add@(Num[2]@2,Num[3]@3)),Num[4]@4)),_)"},
        // Unary operators bind tightest and carry the token after their operand.
        TreeCase{"return -x * 2;", "Run@;(Return@-(Mul@;(Neg@*(Var[x]@x),Num[2]@2)),_)"},
        TreeCase{"return +5;", "Run@;(Return@-(Num[5]@5),_)"},
        TreeCase{"return !~x;", "Run@;(Return@-(Not@;(Complement@;(Var[x]@x))),_)"},
        TreeCase{"return (1 + 2) * 3;", "Run@;(Return@-(Mul@;(Add@)(Num[1]@1,Num[2]@2),Num[3]@3)),_)"},
        // Primaries.
        TreeCase{"return \"5\" + \"a\";", "Run@;(Return@-(Add@;(Num[5]@5,Text[a]@;)),_)"},
        TreeCase{"y = x++ + x--;", "Run@;(SetVar[y]@;(Add@;(Increment@x(Var[x]@x),Decrement@x(Var[x]@x))),_)"},
        TreeCase{"return f() + g(1, 2)[0];",
                 "Run@;(Return@-(Add@;(Call[f]@+({}),ArrayGet@;(Call[g]@[({Num[1]@1,Num[2]@2}),Num[0]@0))),_)"},
        TreeCase{"return a[1][2];", "Run@;(Return@-(ArrayGet@;(ArrayGet@;(Var[a]@a,Num[1]@1),Num[2]@2)),_)"},
        // A literal followed by "(" or "[" is taken as a name.
        TreeCase{"return \"f\"(1) + \"a\"[0];",
                 "Run@;(Return@-(Add@;(Call[f]@+({Num[1]@1}),ArrayGet@;(Var[a]@a,Num[0]@0))),_)"},
        // Every other token is a variable name by its text.
        TreeCase{"x = );", "Run@;(SetVar[x]@;(Var[)]@)),_)"},
        // An element assignment inside an expression leaves the ")" alone.
        TreeCase{"f(a[1] = 2);", "Run@;(Call[f]@;({ArraySet@)(Var[a]@a,{Num[1]@1},Num[2]@2)}),_)"}));

// Each Run holds one statement and the rest of the chain. A While takes the place of a Run
// instead: its children are the condition, the body and the statements that follow. A compound
// assignment is expanded, so "x -= 1" becomes a SetVar whose value is Sub of x and 1. Empty braces
// give "_", as does a declaration without a value. An import leaves a Run with an absent
// statement, and a second ";" after a call adds nothing. The ";" after an element assignment is
// optional: both such cases carry the x that follows.
INSTANTIATE_TEST_SUITE_P(
    Statements, RunTreeTest,
    testing::Values(
        // Statement nodes carry the token at which their block stopped.
        TreeCase{"x = 1;\ny = 2;\n", "Run@;(SetVar[x]@;(Num[1]@1),Run@;(SetVar[y]@;(Num[2]@2),_))"},
        TreeCase{"let x += 2; const c;", "Run@;(AddVar[x]@;(Add@;(Var[x]@;,Num[2]@2)),Run@;(AddConst[c]@;(_),_))"},
        TreeCase{"x -= 1; x *= 2; x /= 3;",
                 "Run@;(SetVar[x]@;(Sub@;(Var[x]@;,Num[1]@1)),Run@;(SetVar[x]@;(Mul@;(Var[x]@;,Num[2]@2)),"
                 "Run@;(SetVar[x]@;(Div@;(Var[x]@;,Num[3]@3)),_)))"},
        TreeCase{"x; x++; y--;", "Run@;(SetVar[x]@;(_),Run@;(Increment@;(Var[x]@;),Run@;(Decrement@;(Var[y]@;),_)))"},
        TreeCase{"a[1][2] = 3 x = 1;",
                 "Run@;(ArraySet@x(Var[a]@[,{Num[1]@1,Num[2]@2},Num[3]@3),Run@;(SetVar[x]@;(Num[1]@1),_))"},
        TreeCase{"a[0] = 1; x = 1;", "Run@;(ArraySet@x(Var[a]@[,{Num[0]@0},Num[1]@1),Run@;(SetVar[x]@;(Num[1]@1),_))"},
        TreeCase{"x = 1; while (x) { x = 2; } y = 3;",
                 "Run@;(SetVar[x]@;(Num[1]@1),While@;(Var[x]@x,Run@}(SetVar[x]@}(Num[2]@2),_),"
                 "Run@;(SetVar[y]@;(Num[3]@3),_)))"},
        // The IfNodes of an else-if chain carry the token after the whole chain.
        TreeCase{"if (a) { } else if (b) { c = 1; } else if (d) { } else { e = 2; } f = 3;",
                 "Run@;(If@;(Var[a]@a,_,If@f(Var[b]@b,Run@}(SetVar[c]@}(Num[1]@1),_),"
                 "If@f(Var[d]@d,_,Run@}(SetVar[e]@}(Num[2]@2),_)))),Run@;(SetVar[f]@;(Num[3]@3),_))"},
        TreeCase{"if (a) { b = 1; } else { }", "Run@}(If@}(Var[a]@a,Run@}(SetVar[b]@}(Num[1]@1),_),_),_)"},
        TreeCase{"print(1);; f(x, y);", "Run@;(Call[print]@;({Num[1]@1}),Run@;(Call[f]@;({Var[x]@x,Var[y]@y}),_))"},
        TreeCase{"import(1); f();", "Run@;(_,Run@;(Call[f]@;({}),_))"},
        // A definition adds no node.
        TreeCase{"function f(a, b) { return a; } x = 1;", "Run@;(SetVar[x]@;(Num[1]@1),_)"}));

class FormatTreeTest : public testing::TestWithParam<TreeCase> {};

// The same path as for plain trees, but with formatting on, which makes the parser add Semi nodes
// around simple statements and Bracket nodes around parenthesised expressions.
TEST_P(FormatTreeTest, WrapsStatementsAndBrackets)
{
    const ParseResult result = parseSource(GetParam().source, true);
    EXPECT_EQ(result.tree, GetParam().tree) << GetParam().source;
    EXPECT_TRUE(result.errors.empty()) << GetParam().source;
}

// Without formatting, "(1 + 2) * 3" gives an Add directly under the Mul. Here a Bracket sits
// between them and carries "*", the token after the closing bracket. A final "a[0]" with no ";"
// gets no Semi.
INSTANTIATE_TEST_SUITE_P(
    Formatter, FormatTreeTest,
    testing::Values(
        TreeCase{"x++; y++;", "Run@;(Semi@-(Increment@;(Var[x]@;)),Run@;(Semi@-(Increment@;(Var[y]@;)),_))"},
        TreeCase{"return (1 + 2) * 3;",
                 "Run@;(Semi@-(Return@-(Mul@;(Bracket@*(Add@)(Num[1]@1,Num[2]@2)),Num[3]@3))),_)"},
        TreeCase{"a[0] = 1; a[0]",
                 "Run@](Semi@-(ArraySet@a(Var[a]@[,{Num[0]@0},Num[1]@1)),Run@](ArrayGet@](Var[a]@[,Num[0]@0),_))"},
        // if and while statements are not wrapped, the statements inside them are.
        TreeCase{"if (x) { f(1); } while (y) { let z; }",
                 "Run@}(If@}(Var[x]@x,Run@}(Semi@-(Call[f]@}({Num[1]@1})),_),_),While@}(Var[y]@y,"
                 "Run@}(Semi@-(AddVar[z]@}(_)),_),_))"}));

// The errors are listed in the order the parser records them, and an empty list means that the
// source must parse without any.
struct ErrorCase {
    const char* source;
    std::vector<std::string> errors;
};

class SyntaxErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(SyntaxErrorTest, RecordsErrors)
{
    // Whole lists are compared, so a missing, extra or reordered message fails the case. The tree
    // is not looked at.
    EXPECT_EQ(parseSource(GetParam().source, false).errors, GetParam().errors) << GetParam().source;
}

std::string syntax(const std::string& detail, int line)
{
    return "PARSER_ERROR: Syntax error: " + detail + " at line number " + std::to_string(line);
}

// Many of these follow from the tree rules. In "x = 1 + ; print(x);" the ";" is taken as a
// variable name for the right operand, so the parser meets "print" where it wants ";". In "y =
// a[0] = 5; print(y);" the element assignment consumes the ";" itself, with the same outcome. "a <
// b == c" stops at "==" because equality is not picked up after "<". When the tokens run out, as
// in "x = 1 +", the message names the last token there was.
INSTANTIATE_TEST_SUITE_P(
    Parser, SyntaxErrorTest,
    testing::Values(
        ErrorCase{"", {}}, ErrorCase{"x = 1;", {}}, ErrorCase{"x = 5", {syntax("unexpected token", 1)}},
        ErrorCase{"print(5)", {syntax("unexpected \")\", expected \";\"", 1)}},
        ErrorCase{"let 5 = 1;", {syntax("unexpected \"5\"", 1)}}, ErrorCase{"5 = 1;", {syntax("unexpected \"5\"", 1)}},
        ErrorCase{"let x 1;", {syntax("expecting operator such as '=', '+', '-', '*' or '/'", 1)}},
        ErrorCase{"x\n(1;", {syntax("unexpected \";\", expected \")\"", 2)}},
        ErrorCase{"function print(x) {}", {syntax("unexpected \"print\"", 1)}},
        ErrorCase{"function 12() {}", {syntax("unexpected \"12\"", 1)}},
        ErrorCase{"function f() {} function f() {}", {syntax("unexpected \"f\"", 1)}},
        ErrorCase{"function f(a,) {}", {syntax("unexpected \"{\", expected \")\"", 1)}},
        ErrorCase{"function f() { return; }", {syntax("unexpected \"}\", expected \";\"", 1)}},
        ErrorCase{"while x < 3 { x++; }",
                  {syntax("unexpected \"x\", expected \"(\"", 1), syntax("unexpected \"x\", expected \")\"", 1),
                   syntax("unexpected \"x\", expected \"{\"", 1), syntax("unexpected \"x\", expected \"}\"", 1)}},
        ErrorCase{"if (a < b == c) {}", {syntax("unexpected \"==\", expected \")\"", 1)}},
        ErrorCase{"else { x = 1; }", {syntax("expecting operator such as '=', '+', '-', '*' or '/'", 1)}},
        ErrorCase{"f(1,);", {syntax("unexpected \";\", expected \")\"", 1)}},
        ErrorCase{"y = a[0] = 5; print(y);", {syntax("unexpected \"print\", expected \";\"", 1)}},
        ErrorCase{"x = 1 + ; print(x);", {syntax("unexpected \"print\", expected \";\"", 1)}},
        ErrorCase{"x = 1 +", {syntax("unexpected \"+\", expected \";\"", 1)}},
        ErrorCase{"f(1,", {syntax("unexpected \",\", expected \")\"", 1), syntax("unexpected \",\", expected \";\"", 1)}},
        // Every expect runs except in the head of an if, which stops at the first that fails.
        ErrorCase{"f(1 2);", {syntax("unexpected \"2\", expected \")\"", 1), syntax("unexpected \"2\", expected \";\"", 1)}},
        ErrorCase{"function f x {}",
                  {syntax("unexpected \"x\", expected \"(\"", 1), syntax("unexpected \"{\", expected \")\"", 1)}},
        ErrorCase{"function f() x;",
                  {syntax("unexpected \"x\", expected \"{\"", 1), syntax("unexpected \"x\", expected \"}\"", 1)}},
        ErrorCase{"function f() { x = 1; ",
                  {syntax("unexpected \";\", expected \"}\"", 1)}},
        ErrorCase{"if (1) {} else print(2);",
                  {syntax("unexpected \"print\", expected \"{\"", 1), syntax("unexpected \"print\", expected \"}\"", 1)}},
        ErrorCase{"if (1) {} else if (2 {}",
                  {syntax("unexpected \"{\", expected \")\"", 1)}},
        ErrorCase{"if 1 {}", {syntax("unexpected \"1\", expected \"(\"", 1)}},
        ErrorCase{"if (1 {}", {syntax("unexpected \"{\", expected \")\"", 1)}},
        ErrorCase{"return x", {syntax("unexpected \"x\", expected \";\"", 1)}},
        ErrorCase{"a[0;", {syntax("unexpected \";\", expected \"]\"", 1)}},
        ErrorCase{"{ x = 1; }", {syntax("unexpected \"{\"", 1)}},
        // Inside braces a stray token makes the closing brace's expect fail.
        ErrorCase{"if (1) { a[0]; }", {syntax("unexpected \";\", expected \"}\"", 1)}},
        // No token that a statement left unconsumed is dropped silently.
        ErrorCase{"x", {syntax("unexpected \"x\"", 1)}},
        ErrorCase{"x = 1;\n}\ny = 2;", {syntax("unexpected \"}\"", 2)}},
        ErrorCase{"a[0];\nprint(1);", {syntax("unexpected \";\"", 1)}},
        ErrorCase{"if (x) {};\nprint(1);", {syntax("unexpected \";\"", 1)}},
        ErrorCase{"x = 1;;;", {syntax("unexpected \";\"", 1)}}, ErrorCase{"x = 1; y", {syntax("unexpected \"y\"", 1)}},
        ErrorCase{"a[0] = 5", {syntax("unexpected \"5\"", 1)}}));

} // namespace
