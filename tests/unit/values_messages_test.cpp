// Every refusal of the value classes, byte for byte: each row runs one
// operation on fresh values named x and must record exactly that one line.

#include <functional>
#include <string>

#include "values_fixture.h"

namespace ValuesTesting {
namespace {

using Variables::DoubleVariable;
using Variables::HashTableVariable;
using Variables::StringVariable;

// A table-driven check of error texts. Each ROW turns an operation and its expected text into a
// RefusalCase, the suites feed those cases to Refusal, and the one test body builds a Values set,
// runs the operation on it and reads the error list. The operation's return value is dropped, so a
// row checks the recorded error and nothing else. All values of a set share one context, which is
// why a single list catches the error whichever value reports it.
struct Values {
    std::shared_ptr<DoubleVariable> number;
    std::shared_ptr<StringVariable> text;
    std::shared_ptr<HashTableVariable> table;
    // An unnamed number, 2, used as a valid right-hand operand. A refusal that still occurs with
    // it comes from the receiver's type and not from a missing operand.
    VariablePointer other;
    // Left null to stand for a missing operand. Comparisons report it as a null variable, while
    // the bitwise, shift and multiply rows report the receiver's type whatever the operand is.
    VariablePointer none;
    std::shared_ptr<Tokens::Token> token;
};

struct RefusalCase {
    const char* label;
    // Takes the set by mutable reference, because some rows rename a value before they run the
    // operation.
    std::function<void(Values&)> run;
    // Holds the text without the "RUNTIME_ERROR: " prefix, which the test body adds. A row that
    // included the prefix would expect it twice and fail.
    const char* message;
};

// Derives from the parameter interface and not from ValuesTest, so the test body has to create its
// own context.
class Refusal : public ::testing::TestWithParam<RefusalCase> {};

// Runs once for every row of every suite below, with a new context and new values each time, so a
// renamed value or a recorded error cannot reach the next row.
TEST_P(Refusal, RecordsExactlyOneLine)
{
    const auto passable = std::make_shared<Passable>();
    // The initializers follow the member order of Values, since aggregate initialization matches
    // by position. Reordering the struct means reordering this list too.
    Values values{
        std::make_shared<DoubleVariable>(passable, "x", 1.0),
        std::make_shared<StringVariable>(passable, "x", "abc"),
        std::make_shared<HashTableVariable>(passable, "x"),
        std::make_shared<DoubleVariable>(passable, 2.0),
        {},
        std::make_shared<Tokens::Token>("x", Types::TokenType::WORD, std::make_shared<Tokens::LineInfo>("", 7, 0)),
    };
    GetParam().run(values);
    const auto errors = passable->getErrorManager()->get();
    // An ASSERT and not an EXPECT, because the next line reads errors[0] and must not run on an
    // empty list. It also fails when one operation reports twice, or when building the values
    // already reported something.
    ASSERT_EQ(errors.size(), 1u);
    // The prefix is made a std::string first, since two C strings cannot be joined with a plus
    // sign. The whole text is compared, so spacing, spelling and punctuation all count.
    EXPECT_EQ(errors[0]->getMessage(), std::string("RUNTIME_ERROR: ") + GetParam().message);
}

const std::string at = " at line number 7";

// The body is pasted into a lambda without captures, so it can use v but no local variable. It may
// hold several statements split by semicolons, but a comma outside parentheses would be taken as
// the start of the next macro argument.
#define ROW(label, body, message) RefusalCase{label, [](Values& v) { body; }, message}

// The array operations are refused for a number with its type in the text. The setValue row passes
// "abc", which has no leading number to read; its text names the source type, string, and not the
// type of the variable.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Refusal,
    ::testing::Values(
        ROW("compare", v.number->ifUnder(v.none, v.token),
            "Cannot compare variable 'x' type of double to null variable at line number 7"),
        ROW("count", v.number->count(v.token),
            "Cannot call 'count' method in 'x' double variable. Double is not an array at line number 7"),
        ROW("get", v.number->get("1", v.token),
            "Cannot call 'get' method in 'x' double variable. Double is not an array at line number 7"),
        ROW("set", v.number->set("1", v.other, v.token),
            "Cannot call 'set' method in 'x' double variable. Double is not an array at line number 7"),
        ROW("unset", v.number->unset("1", v.token),
            "Cannot call 'unset' method in 'x' double variable. Double is not an array at line number 7"),
        ROW("sort", v.number->sort(), "Variable xis not an array"),
        ROW("setValue", v.number->setValue(std::string("abc")), "Could not convert variable 'x' string to number")));

// The receiver holds "abc", so the valid indexes are 0 to 2 and "3" is the first one out of
// bounds. The index "x" fails earlier, at the conversion to a number, and therefore gives a
// different text. The "or" row passes a null operand and still expects the type refusal, unlike
// the comparison row, where null is what gets reported.
INSTANTIATE_TEST_SUITE_P(
    Texts, Refusal,
    ::testing::Values(
        ROW("compare", v.text->ifNotEqual(v.none, v.token),
            "Cannot compare variable 'x' type of string to null variable at line number 7"),
        ROW("increment", v.text->increment(v.token),
            "Cannot call 'increment' method in 'x' string variable at line number 7"),
        ROW("decrement", v.text->decrement(v.token),
            "Cannot call 'decrement' method in 'x' string variable at line number 7"),
        ROW("set", v.text->set("0", v.other, v.token),
            "Cannot call 'set' method in 'x' string variable. String is not an array at line number 7"),
        ROW("unset", v.text->unset("0", v.token),
            "Cannot call 'unset' method in 'x' string variable. String is not an array at line number 7"),
        ROW("and", v.text->bitwiseAnd(v.other, v.token),
            "Cannot call 'bitwiseAnd' method in 'x' string variable. Cannot bitwiseAND string type at line number 7"),
        ROW("or", v.text->bitwiseOr(v.none, v.token),
            "Cannot call 'bitwiseOr' method in 'x' string variable. Cannot bitwiseOR string type at line number 7"),
        ROW("xor", v.text->bitwiseXOR(v.other, v.token),
            "Cannot call 'bitwiseXOR' method in 'x' string variable. Cannot bitwiseXOR string type at line number 7"),
        ROW("complement", v.text->bitwiseComplement(v.token),
            "Cannot call 'bitwiseComplement' method in 'x' string variable. Cannot bitwiseComplement string type "
            "at line number 7"),
        ROW("leftShift", v.text->leftShift(v.other, v.token),
            "Cannot call 'leftShift' method in 'x' string variable. Cannot leftShift string type at line number 7"),
        ROW("rightShift", v.text->rightShift(v.other, v.token),
            "Cannot call 'rightShift' method in 'x' string variable. Cannot rightShift string type at line number 7"),
        ROW("sort", v.text->sort(), "Variable xis not an array"),
        ROW("indexNotANumber", v.text->get("x", v.token),
            "Could not convert variable 'x' string to number at line number 7"),
        ROW("indexOutOfBounds", v.text->get("3", v.token), "Out of bounds error in 'x' at line number 7"),
        ROW("mulEqual", v.text->mulEqual(v.other, v.token),
            "Cannot call 'mulEqual' method in 'x' string variable at line number 7"),
        ROW("divEqual", v.text->divEqual(v.other, v.token),
            "Cannot call 'divEqual' method in 'x' string variable at line number 7")));

INSTANTIATE_TEST_SUITE_P(
    Tables, Refusal,
    ::testing::Values(
        ROW("setValueDouble", v.table->setValue(1.0), "setValue could not convert variable 'x' to array"),
        ROW("setValueText", v.table->setValue(std::string("a")), "setValue could not convert variable 'x' to array"),
        ROW("setValueInteger", v.table->setValue(1LL), "setValue could not convert variable 'x' to array"),
        ROW("setValueOfText", v.table->setValue(VariablePointer(v.text)),
            "setValue could not convert variable 'x' to array"),
        ROW("toDouble", v.table->toDouble(),
            "toDouble could not convert variable 'x' to array.Cannot convert array to number."),
        ROW("toInt", v.table->toInt(),
            "toDouble could not convert variable 'x' to array.Cannot convert array to number."),
        ROW("pow", v.table->pow(v.other, v.token), "Cannot call 'pow' method in 'x' array variable at line number 7"),
        ROW("mul", v.table->mul(v.none, v.token),
            "Cannot call 'multiply' method in 'x' array variable at line number 7"),
        ROW("div", v.table->div(v.other, v.token),
            "Cannot call 'divide' method in 'x' array variable at line number 7"),
        ROW("mod", v.table->mod(v.other, v.token), "Cannot call 'mod' method in 'x' array variable at line number 7"),
        ROW("sub", v.table->sub(v.other, v.token),
            "Cannot call 'subtract' method in 'x' array variable at line number 7"),
        ROW("compareNull", v.table->ifUnder(v.none, v.token),
            "Cannot compare variable 'x' type of array to null variable at line number 7"),
        ROW("ifUnder", v.table->ifUnder(v.other, v.token),
            "ifUnder : Cannot compare variable 'x' type of array to double at line number 7"),
        ROW("ifUnderOrEqual", v.table->ifUnderOrEqual(v.text, v.token),
            "ifUnderOrEqual : Cannot compare variable 'x' type of array to string at line number 7"),
        ROW("ifOver", v.table->ifOver(v.other, v.token),
            "ifOver : Cannot compare variable 'x' type of array to double at line number 7"),
        ROW("ifOverOrEqual", v.table->ifOverOrEqual(v.other, v.token),
            "ifOverOrEqual : Cannot compare variable 'x' type of array to double at line number 7"),
        ROW("ifEqualItself", v.table->ifEqual(v.table, v.token),
            "ifEqual : Cannot compare variable 'x' type of array to array at line number 7"),
        ROW("ifNotEqual", v.table->ifNotEqual(v.other, v.token),
            "ifNotEqual : Cannot compare variable 'x' type of array to double at line number 7"),
        ROW("increment", v.table->increment(v.token),
            "Cannot call 'increment' method in 'x' array variable at line number 7"),
        ROW("decrement", v.table->decrement(v.token),
            "Cannot call 'decrement' method in 'x' array variable at line number 7"),
        ROW("and", v.table->bitwiseAnd(v.other, v.token),
            "Cannot call 'bitwiseAnd' method in 'x' array variable. Cannot bitwsieAND array type at line number 7"),
        ROW("or", v.table->bitwiseOr(v.other, v.token),
            "Cannot call 'bitwiseOr' method in 'x' array variable. Cannot bitwiseOR array type at line number 7"),
        ROW("xor", v.table->bitwiseXOR(v.none, v.token),
            "Cannot call 'bitwiseXOR' method in 'x' array variable. Cannot bitwsieXOR array type at line number 7"),
        ROW("complement", v.table->bitwiseComplement(v.token),
            "Cannot call 'bitwiseComplement' method in 'x' array variable. Cannot bitwiseComplement array type at "
            "line number 7"),
        ROW("leftShift", v.table->leftShift(v.other, v.token),
            "Cannot call 'leftShift' method in 'x' array variable. Cannot leftShift array type at line number 7"),
        ROW("rightShift", v.table->rightShift(v.other, v.token),
            "Cannot call 'rightShift' method in 'x' array variable. Cannot rightShift array type at line number 7"),
        ROW("addEqual", v.table->addEqual(v.other, v.token),
            "Cannot call 'addEqual' method in 'x' array variable at line number 7"),
        ROW("subEqual", v.table->subEqual(v.other, v.token),
            "Cannot call 'subEqual' method in 'x' array variable at line number 7"),
        ROW("mulEqual", v.table->mulEqual(v.other, v.token),
            "Cannot call 'mulEqual' method in 'x' array variable at line number 7"),
        ROW("divEqual", v.table->divEqual(v.other, v.token),
            "Cannot call 'divEqual' method in 'x' array variable at line number 7")));

// Clearing the name shows how each text treats it. The sort text simply joins the name in, the
// count text keeps its empty quotes, and the index text leaves out the quoted name altogether, so
// "variable 'x' string" becomes "variable string".
INSTANTIATE_TEST_SUITE_P(
    Unnamed, Refusal,
    ::testing::Values(ROW("numberSort", v.number->setName(""); v.number->sort(), "Variable is not an array"),
                      ROW("numberCount", v.number->setName(""); v.number->count(v.token),
                          "Cannot call 'count' method in '' double variable. Double is not an array at line number 7"),
                      ROW("textIndex", v.text->setName(""); v.text->get("x", v.token),
                          "Could not convert variable string to number at line number 7")));

#undef ROW

} // namespace
} // namespace ValuesTesting
