// Texts: joins, comparisons in both directions, byte indexing, conversions
// and the value-kind factory.

#include <string>

#include "values_fixture.h"
#include "variables/variabletypefactory.h"

namespace ValuesTesting {
namespace {

using TextTest = ValuesTest;

// A join builds a new, nameless text and leaves the receiver as it was, so the result has to be
// taken from the return value. This differs from a table, whose add changes the table in place and
// returns nothing.
TEST_F(TextTest, JoinAppendsTheOtherText)
{
    const auto abc = text("abc", "s");
    const auto joined = abc->add(number(1), noToken);
    EXPECT_EQ(joined->toString(), "abc1");
    EXPECT_EQ(joined->getName(), "");
    EXPECT_EQ(abc->toString(), "abc");
    // A number joins in the form its own toString gives: 1.0 / 3 adds 0.333333, while the whole
    // number 1 above adds a bare 1 with no decimals.
    EXPECT_EQ(text("a")->add(number(1.0 / 3), noToken)->toString(), "a0.333333");
    EXPECT_EQ(text("x")->add(text(""), noToken)->toString(), "x");
    const auto t = table();
    t->add(number(1), noToken);
    EXPECT_EQ(text("t=")->add(t, noToken)->toString(), "t=[\n\tKey: \"1\", Value: \"1\"\n]");
    // An empty operand makes the whole join empty without a record, whereas a comparison with an
    // empty operand does record an error.
    EXPECT_FALSE(text("x")->add(VariablePointer(), noToken));
    EXPECT_EQ(errorCount(), 0);
}

// Callers must test the result for emptiness, because the error count stays at zero and tells them
// nothing about the unsupported operation.
TEST_F(TextTest, OtherArithmeticGivesEmptyResultWithoutError)
{
    const auto s = text("abc", "s");
    EXPECT_FALSE(s->mul(number(2), noToken));
    EXPECT_FALSE(s->sub(number(1), noToken));
    EXPECT_FALSE(s->div(number(2), noToken));
    EXPECT_FALSE(s->mod(number(2), noToken));
    EXPECT_FALSE(s->pow(number(2), noToken));
    EXPECT_EQ(errorCount(), 0);
}

// One row of the comparison test. When otherIsNumber is set, the other text goes through
// std::stod, so it must then begin with a number or the test throws. The expected answer is 1 for
// true and 0 for false, since comparisons answer with numbers.
struct ComparisonCase {
    const char* receiver;
    const char* operation;
    bool otherIsNumber;
    const char* other;
    double expected;
};

// The receiver alone picks the rule, so swapping the operands can change the answer. With "5" as
// receiver, "5x" is read as the number 5 and the two are equal; with "5x" as receiver, the bytes
// are compared and "5x" differs from "5".
TEST_F(TextTest, ComparisonsChooseByTheReceiversOwnText)
{
    const ComparisonCase cases[] = {
        // Numeric receivers compare as numbers, with the other's toDouble.
        {"10", "<", false, "9", 0},     {"10", ">", false, "9", 1},      {"5", "==", true, "5", 1},
        {"5.0", "==", false, "5", 1},   {".5", "<", false, "0.6", 1},    {"5", "==", false, "+5", 1},
        {"+5", "==", false, "5", 1},    {"5", "==", false, "5x", 1},     {"-5", "==", true, "-5", 1},
        {"5", "<", false, "abc", 0},    {"5", ">=", false, "abc", 1},    {"2", "!=", true, "2", 0},
        // Other receivers compare bytes with the other's text, unsigned.
        {"5x", "==", false, "5", 0},    {"abc", ">", false, "5", 1},     {"abc", "<", false, "abd", 1},
        {"abc", "<", false, "ab", 0},   {"", "<", false, "a", 1},        {"", "==", false, "", 1},
        {"\xC3\xA9", ">", false, "z", 1}, {"Z", "<", false, "a", 1},     {"a", "<=", false, "a", 1},
        {"b", ">=", false, "a", 1},     {"a", "!=", false, "a", 0},      {"x1", "==", true, "1", 0},
        {"a2.5", ">", true, "2.5", 1},
    };
    for (const auto& c : cases) {
        const auto receiver = text(c.receiver);
        const auto other = c.otherIsNumber ? number(std::stod(c.other)) : text(c.other);
        const std::string operation = c.operation;
        // This stays empty when a row names an operation that none of the six lines below knows,
        // so a mistyped row stops at the assertion instead of passing unnoticed.
        VariablePointer result;
        if (operation == "<") result = receiver->ifUnder(other, noToken);
        if (operation == "<=") result = receiver->ifUnderOrEqual(other, noToken);
        if (operation == ">") result = receiver->ifOver(other, noToken);
        if (operation == ">=") result = receiver->ifOverOrEqual(other, noToken);
        if (operation == "==") result = receiver->ifEqual(other, noToken);
        if (operation == "!=") result = receiver->ifNotEqual(other, noToken);
        ASSERT_TRUE(result) << c.receiver << ' ' << operation << ' ' << c.other;
        EXPECT_EQ(result->toDouble(), c.expected) << c.receiver << ' ' << operation << ' ' << c.other;
        EXPECT_TRUE(result->isNumber());
    }
    // Reading "abc" as 0 beside a numeric receiver is part of the comparison and leaves no record.
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(TextTest, NumericTextBeyondTheDoubleRangeComparesAsZero)
{
    // Four hundred nines are far above the largest double, about 1.8e308. The receiver still has
    // numeric form, so it is compared as a number, but its conversion fails and counts as 0, which
    // equals the 0 on the other side. The record carries neither the name nor the line that were
    // passed in.
    const std::string digits(400, '9');
    EXPECT_EQ(text(digits, "s")->ifEqual(number(0), tokenAt(2))->toDouble(), 1);
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Could not convert variable string to number"});
}

TEST_F(TextTest, ComparingWithAnEmptyOperandIsAnError)
{
    // The operand is missing, so there is no answer at all, not even 0. The record takes the name
    // from the receiver and the line number from the token.
    EXPECT_FALSE(text("abc", "s")->ifUnderOrEqual(VariablePointer(), tokenAt(4)));
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "RUNTIME_ERROR: Cannot compare variable 's' type of string to null variable at line number 4"});
}

TEST_F(TextTest, IndexingGivesOneByte)
{
    const auto s = text("abc", "s");
    const struct {
        const char* key;
        // The key is read as a leading whole number and the rest is dropped: "1.9" gives position
        // 1, the byte b, and " 2x" skips the blank and gives position 2, the byte c.
        const char* byte;
    } cases[] = {{"0", "a"}, {"2", "c"}, {"1.9", "b"}, {" 2x", "c"}, {"+1", "b"}};
    for (const auto& c : cases) {
        const auto element = s->get(c.key, noToken);
        ASSERT_TRUE(element) << c.key;
        EXPECT_EQ(element->toString(), c.byte) << c.key;
        EXPECT_EQ(element->getType(), Types::VarType::STRING);
    }
    EXPECT_EQ(errorCount(), 0);
}

// Two kinds of failure differ in their result. A position outside the text gives nothing, while a
// key that cannot be read is recorded and then treated as position 0, so it still gives a byte if
// the text has one.
TEST_F(TextTest, IndexingErrors)
{
    const auto s = text("abc", "s");
    EXPECT_FALSE(s->get("3", tokenAt(1)));
    EXPECT_FALSE(s->get("-1", tokenAt(1)));
    EXPECT_EQ(s->get("x", tokenAt(2))->toString(), "a") << "a key without a number reads position 0";
    // Both failures meet here: the key falls back to position 0, and an empty text has no such
    // position. That is why five lookups leave six records, the conversion coming before the
    // bounds error.
    EXPECT_FALSE(text("")->get("x", tokenAt(3)));
    // Twenty nines do not fit the integer the key is read into, so this counts as an unreadable
    // key and not as a position past the end. With noToken the record ends without a line number.
    EXPECT_EQ(s->get("99999999999999999999", noToken)->toString(), "a");
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "RUNTIME_ERROR: Out of bounds error in 's' at line number 1",
                              "RUNTIME_ERROR: Out of bounds error in 's' at line number 1",
                              "RUNTIME_ERROR: Could not convert variable 's' string to number at line number 2",
                              "RUNTIME_ERROR: Could not convert variable string to number at line number 3",
                              "RUNTIME_ERROR: Out of bounds error in '' at line number 3",
                              "RUNTIME_ERROR: Could not convert variable 's' string to number",
                          }));
}

TEST_F(TextTest, LengthCountsBytes)
{
    // The accented letter takes two bytes in UTF-8, so five visible letters count as 6.
    const auto s = text("h\xC3\xA9llo");
    EXPECT_EQ(s->count(noToken)->toDouble(), 6);
    EXPECT_EQ(s->size()->toDouble(), 6);
    EXPECT_EQ(text("")->size()->toDouble(), 0);
}

TEST_F(TextTest, Conversions)
{
    EXPECT_FALSE(text("0")->toBool());
    // The text "0" is false by its exact spelling, not by its numeric value: "0.0", "00" and even
    // the empty text are true.
    for (const char* truthy : {"", "0.0", "00", " 0", "a"}) {
        EXPECT_TRUE(text(truthy)->toBool()) << '"' << truthy << '"';
    }
    // The integer keeps the low 32 bits, signed: 4294967297 is 2^32 + 1 and gives 1, and
    // 2147483648 turns negative. The integer reader stops at the first character that is no digit,
    // so "1e3" gives 1 where the double reader gives 1000. A value too large for its reader gives
    // 0.
    const struct {
        const char* value;
        long long integer;
        double number;
    } cases[] = {
        {"4294967297", 1, 4294967297.0}, {"2147483648", -2147483648LL, 2147483648.0}, {"12.9", 12, 12.9},
        {"7abc", 7, 7},                  {"abc", 0, 0},                                {" -3", -3, -3},
        {"1e3", 1, 1000},                {" 2.5x", 2, 2.5},                            {"1e999", 1, 0},
        {"99999999999999999999", 0, 99999999999999999999.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(c.value)->toInt(), c.integer) << c.value;
        EXPECT_EQ(text(c.value)->toDouble(), c.number) << c.value;
    }
    EXPECT_EQ(text("say \"hi\"")->toJSON(), "\"say \"hi\"\"");
    // Direct conversions fail silently, even for "1e999", while a comparison that needs such a
    // number records the failure.
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(TextTest, Setters)
{
    const auto s = text("abc", "s");
    s->setValue(3.14);
    EXPECT_EQ(s->toString(), "3.140000");
    s->setValue(-0.5);
    EXPECT_EQ(s->toString(), "-0.500000");
    // An integer is stored as one byte, not as digits: 321 - 256 = 65, which is A, and -1 becomes
    // the byte 0xFF. A double, in contrast, is written out with six decimals.
    s->setValue(321LL);
    EXPECT_EQ(s->toString(), "A");
    s->setValue(-1LL);
    EXPECT_EQ(s->toString(), "\xFF");
    s->setValue(std::string("new"));
    // Assigning a number variable leaves the text alone, so "new" from the line before must
    // survive.
    s->setValue(number(1));
    EXPECT_EQ(s->toString(), "new");
    EXPECT_EQ(s->getName(), "s");
}

TEST_F(TextTest, CopiesAndKind)
{
    const auto s = text("abc", "s");
    for (const auto& copy : {s->getValue(), s->clone(noToken)}) {
        // This compares pointers: getValue and clone must each give another object, not the
        // receiver itself.
        EXPECT_NE(copy, s);
        EXPECT_EQ(copy->toString(), "abc");
        EXPECT_EQ(copy->getName(), "");
    }
    EXPECT_EQ(s->getType(), Types::VarType::STRING);
    EXPECT_TRUE(s->isArray());
    EXPECT_FALSE(s->isNumber() || s->isConst() || s->isRef());
    // The constructor writes a char as its numeric code in digits, the reverse of setValue, which
    // turns 65 into the letter A.
    EXPECT_EQ(std::make_shared<Variables::StringVariable>(passable, 'A')->toString(), "65");
}

TEST_F(TextTest, TypeFactoryMakesFreshValues)
{
    const Variables::VariableTypeFactory factory(passable);
    for (auto kind : {Types::VarType::INTEGER, Types::VarType::DOUBLE}) {
        const auto value = factory.newVariable(kind);
        ASSERT_TRUE(value);
        EXPECT_TRUE(value->isNumber());
        EXPECT_EQ(value->toString(), "0");
    }
    const auto empty = factory.newVariable(Types::VarType::STRING);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getType(), Types::VarType::STRING);
    EXPECT_EQ(empty->toString(), "");
    // Kinds the factory does not build give an empty pointer, arrays included, so a caller has to
    // check before using the result.
    EXPECT_FALSE(factory.newVariable(Types::VarType::NONE));
    EXPECT_FALSE(factory.newVariable(Types::VarType::JSON));
    EXPECT_FALSE(factory.newVariable(Types::VarType::ARRAY));
}

} // namespace
} // namespace ValuesTesting
