// Constants and references: forwarding, the set-once setValue, shared
// targets, whose name an error carries, and long reference chains.

#include <string>
#include <vector>

#include "values_fixture.h"
#include "variables/variables.h"

namespace ValuesTesting {
namespace {

using ConstantTest = ValuesTest;
using ReferenceTest = ValuesTest;

// A constant does not protect its number from increment: the wrapped value itself goes up by one.
// What comes back is a different variable that is no longer const, so a caller can change it
// freely.
TEST_F(ConstantTest, IncrementReachesTheWrappedNumber)
{
    const auto pi = constant(number(3.14159265358979, "PI"));
    EXPECT_EQ(pi->getName(), "PI");
    const auto result = pi->increment(noToken);
    EXPECT_EQ(pi->toDouble(), 4.14159265358979);
    // The text form cuts after six decimals and does not round: 4.14159265 would round to
    // 4.141593, but 4.141592 is expected.
    EXPECT_EQ(pi->toString(), "4.141592");
    EXPECT_EQ(result->toString(), "4.141592");
    EXPECT_NE(result, pi);
    EXPECT_FALSE(result->isConst());
}

TEST_F(ConstantTest, PlainSetValuePassesOnlyOnce)
{
    // The first plain setValue still goes through, turning 5 into 7. Later ones are dropped
    // without an error, whichever overload is used: string, double, integer or variable.
    const auto c = constant(number(5));
    c->setValue(std::string("7"));
    EXPECT_EQ(c->toDouble(), 7);
    c->setValue(std::string("9"));
    c->setValue(1.5);
    c->setValue(3LL);
    EXPECT_EQ(c->toDouble(), 7);
    c->setValue(number(11));
    EXPECT_EQ(c->toDouble(), 7);
    EXPECT_EQ(errorCount(), 0);

    // A fresh constant is needed because the one allowed write above is already used up. Here a
    // double takes it, so the string "8" that follows changes nothing.
    const auto viaDouble = constant(number(5));
    viaDouble->setValue(2.5);
    viaDouble->setValue(std::string("8"));
    EXPECT_EQ(viaDouble->toDouble(), 2.5);
}

TEST_F(ConstantTest, ForwardsConversionsComparisonsAndArithmetic)
{
    const auto pi = constant(number(3.14159265358979, "PI"));
    EXPECT_EQ(pi->ifUnder(number(4), noToken)->toDouble(), 1);
    EXPECT_EQ(pi->ifUnder(number(3), noToken)->toDouble(), 0);
    EXPECT_EQ(pi->ifOverOrEqual(number(3), noToken)->toDouble(), 1);
    EXPECT_EQ(pi->ifEqual(number(3.14159265358979), noToken)->toDouble(), 1);
    EXPECT_EQ(pi->ifNotEqual(number(3), noToken)->toDouble(), 1);
    EXPECT_EQ(pi->ifUnderOrEqual(number(3), noToken)->toDouble(), 0);
    EXPECT_EQ(pi->ifOver(number(3), noToken)->toDouble(), 1);
    EXPECT_EQ(pi->mul(number(2), noToken)->toString(), "6.283185");
    // Bitwise operators work on the integer part, 3: 3 \| 4 is 7, 3 << 1 is 6 and ~3 is -4.
    EXPECT_EQ(pi->bitwiseOr(number(4), noToken)->toDouble(), 7);
    EXPECT_EQ(pi->leftShift(number(1), noToken)->toDouble(), 6);
    EXPECT_EQ(pi->bitwiseComplement(noToken)->toDouble(), -4);
    EXPECT_EQ(pi->toInt(), 3);
    EXPECT_TRUE(pi->toBool());
    EXPECT_EQ(pi->toJSON(), "3.141592");
    EXPECT_EQ(pi->getType(), Types::VarType::DOUBLE);
    EXPECT_TRUE(pi->isNumber());
    EXPECT_TRUE(pi->isConst());
    EXPECT_FALSE(pi->isArray() || pi->isRef());
    // With an empty operand, arithmetic and bitwise calls return an empty pointer and log nothing.
    // Comparisons differ: they report an error for the same operand.
    const VariablePointer none;
    EXPECT_FALSE(pi->add(none, noToken));
    EXPECT_FALSE(pi->bitwiseAnd(none, noToken));
    EXPECT_FALSE(pi->rightShift(none, noToken));
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(ConstantTest, CopiesArePlainValues)
{
    const auto wrapped = number(5);
    const auto c = constant(wrapped);
    // For a constant, getValue acts like clone: both hand out an independent, non-const variable,
    // so incrementing the copy to 6 leaves the constant at 5.
    for (const auto& copy : {c->clone(noToken), c->getValue()}) {
        EXPECT_FALSE(copy->isConst());
        EXPECT_NE(copy, wrapped);
        copy->increment(noToken);
        EXPECT_EQ(c->toDouble(), 5);
    }
}

TEST_F(ConstantTest, AroundATable)
{
    const auto t = table();
    t->add(number(1), noToken);
    const auto c = constant(t);
    // The two type queries disagree on purpose of this check: getType looks through the constant
    // and says ARRAY, while isArray answers false. Code that must recognise a wrapped table cannot
    // rely on isArray.
    EXPECT_EQ(c->getType(), Types::VarType::ARRAY);
    EXPECT_FALSE(c->isArray());
    EXPECT_EQ(c->count(noToken)->toDouble(), 1);
    EXPECT_EQ(c->get("1", noToken)->toDouble(), 1);
    // Changes made through the constant land in t. Keys start at 1, and the named entry counts
    // towards the next one: with 1 and k present, the added 3 gets key 3, not 2. Removing key 1
    // does not renumber the rest.
    c->set("k", number(2), noToken);
    c->add(number(3), noToken);
    c->unset("1", noToken);
    EXPECT_EQ(t->toJSON(), "{\"3\":3,\"k\":2}");
    // Sorting moves the values and leaves the keys in place: 3 and 2 under keys 3 and k become 2
    // and 3.
    EXPECT_EQ(c->sort()->toJSON(), "{\"3\":2,\"k\":3}");
    EXPECT_EQ(c->size()->toDouble(), 2);
}

TEST_F(ConstantTest, ErrorsNameTheConstantOnlyForItsOwnRefusal)
{
    Variables::VariableManager variables(passable, false);
    // Registration gives the constant the name c, while the string inside keeps its empty name.
    // That difference lets the messages below show which of the two objects refused: the
    // comparison is reported for 'c', the increment for ''.
    ASSERT_TRUE(variables.addVariable("c", constant(text("abc"))));
    const auto& c = variables.get("c");
    EXPECT_EQ(c->getName(), "c");
    EXPECT_FALSE(c->ifEqual(VariablePointer(), tokenAt(5)));
    EXPECT_FALSE(c->increment(tokenAt(6)));
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "RUNTIME_ERROR: Cannot compare variable 'c' type of string to null variable at line number 5",
                              "RUNTIME_ERROR: Cannot call 'increment' method in '' string variable at line number 6",
                          }));
}

TEST_F(ConstantTest, BitwiseEmptyOperandTestHoldsOnlyUntilTheFirstSetValue)
{
    const auto c = constant(text("abc"));
    // Before any setValue, an empty operand yields an empty result with no error. After the first
    // setValue the same call ends in the string's own refusal, which is logged, so the outcome
    // depends on whether that write has happened.
    EXPECT_FALSE(c->bitwiseAnd(VariablePointer(), noToken));
    EXPECT_EQ(errorCount(), 0);
    c->setValue(std::string("xyz"));
    EXPECT_FALSE(c->bitwiseAnd(VariablePointer(), noToken));
    EXPECT_EQ(messages(), std::vector<std::string>{"RUNTIME_ERROR: Cannot call 'bitwiseAnd' method in '' string "
                                                   "variable. Cannot bitwiseAND string type"});
}

TEST_F(ReferenceTest, SharesItsTarget)
{
    const auto a = number(5, "a");
    const auto r = reference(a);
    EXPECT_EQ(r->getName(), "a");
    // Writes travel both ways, since the reference and a share one value. Unlike a constant, a
    // reference accepts any number of plain setValue calls, and each one changes a.
    r->increment(noToken);
    EXPECT_EQ(a->toDouble(), 6);
    EXPECT_EQ(r->toString(), "6");
    a->setValue(7.0);
    EXPECT_EQ(r->toString(), "7");
    r->setValue(std::string("8"));
    r->setValue(9LL);
    EXPECT_EQ(a->toDouble(), 9);
    r->setValue(1.5);
    EXPECT_EQ(a->toDouble(), 1.5);
    EXPECT_EQ(r->getValue(), a) << "getValue gives the target itself";
}

TEST_F(ReferenceTest, ComputesAndComparesAsItsTarget)
{
    const auto a = number(6, "a");
    const auto r = reference(a);
    EXPECT_EQ(r->ifUnder(number(10), noToken)->toDouble(), 1);
    EXPECT_EQ(r->ifOverOrEqual(number(6), noToken)->toDouble(), 1);
    EXPECT_EQ(r->ifOver(number(6), noToken)->toDouble(), 0);
    EXPECT_EQ(r->ifUnderOrEqual(number(5), noToken)->toDouble(), 0);
    EXPECT_EQ(r->ifEqual(number(6), noToken)->toDouble(), 1);
    EXPECT_EQ(r->ifNotEqual(number(6), noToken)->toDouble(), 0);
    const auto sum = r->add(number(1), noToken);
    EXPECT_EQ(sum->toDouble(), 7);
    EXPECT_EQ(a->toDouble(), 6);
    // The left operand decides the kind of addition: text on the left joins to "x6", while a
    // number on the left stays numeric and the non-numeric "x" adds nothing to 6.
    EXPECT_EQ(text("x")->add(r, noToken)->toString(), "x6");
    EXPECT_EQ(r->add(text("x"), noToken)->toDouble(), 6);
    EXPECT_EQ(r->sub(number(1), noToken)->toDouble(), 5);
    EXPECT_EQ(r->mod(number(4), noToken)->toDouble(), 2);
    EXPECT_EQ(r->bitwiseXOR(number(3), noToken)->toDouble(), 5);
    EXPECT_EQ(r->rightShift(number(1), noToken)->toDouble(), 3);
    EXPECT_EQ(r->toJSON(), "6");
    const VariablePointer none;
    EXPECT_FALSE(r->mul(none, noToken));
    EXPECT_FALSE(r->bitwiseAnd(none, noToken));
    // Checked before the comparison so that the single message expected below can come only from
    // ifUnder.
    EXPECT_EQ(errorCount(), 0);
    EXPECT_FALSE(r->ifUnder(none, tokenAt(2)));
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "RUNTIME_ERROR: Cannot compare variable 'a' type of double to null variable at line number 2"});
}

TEST_F(ReferenceTest, KindAndCopies)
{
    const auto s = text("abc");
    const auto r = reference(s);
    EXPECT_EQ(r->getType(), Types::VarType::STRING);
    EXPECT_FALSE(r->isArray());
    EXPECT_TRUE(r->isRef());
    // A reference reports itself as const even though values can be set through it, so isConst
    // does not tell whether a write will succeed.
    EXPECT_TRUE(r->isConst());
    EXPECT_FALSE(r->isNumber());
    // String positions count from 0, so "1" picks "b" from "abc"; table keys count from 1.
    EXPECT_EQ(r->get("1", noToken)->toString(), "b");
    EXPECT_EQ(r->count(noToken)->toDouble(), 3);
    // Cloning makes a new reference object but not a new target: the copy still leads to s.
    const auto copy = r->clone(noToken);
    EXPECT_NE(copy, r);
    EXPECT_TRUE(copy->isRef());
    EXPECT_EQ(copy->getValue(), s);
}

TEST_F(ReferenceTest, ToATable)
{
    const auto t = table();
    const auto r = reference(t);
    r->add(number(1), noToken);
    r->set("k", number(2), noToken);
    EXPECT_EQ(r->count(noToken)->toDouble(), 2);
    EXPECT_EQ(r->get("k", noToken)->toDouble(), 2);
    r->unset("k", noToken);
    // With k gone, only key 1 is left and the table prints as a JSON list, not as an object with
    // keys.
    EXPECT_EQ(t->toJSON(), "[1]");
    EXPECT_EQ(r->sort()->toJSON(), "[1]");
    EXPECT_EQ(r->size()->toDouble(), 1);
}

TEST_F(ReferenceTest, RePointingSharesTheNewValue)
{
    const auto a = number(1);
    const auto b = number(2);
    const auto r = reference(a);
    // Passing a variable re-points the reference to b itself, whereas a plain string or number is
    // written into the current target.
    r->setValue(b);
    EXPECT_EQ(r->getValue(), b);
    r->setValue(VariablePointer());
    EXPECT_EQ(r->getValue(), b) << "an empty value leaves the reference as it is";
}

TEST_F(ReferenceTest, ErrorsOfTheTargetNameTheTarget)
{
    Variables::VariableManager variables(passable, false);
    // The registered name r belongs to the reference and s to its target. The string's refusal to
    // increment carries 's', but a failed comparison is reported under the reference's own name.
    ASSERT_TRUE(variables.addVariable("r", reference(text("abc", "s"))));
    const auto& r = variables.get("r");
    EXPECT_EQ(r->getName(), "r");
    EXPECT_FALSE(r->increment(tokenAt(1)));
    EXPECT_FALSE(r->ifOver(VariablePointer(), tokenAt(2)));
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "RUNTIME_ERROR: Cannot call 'increment' method in 's' string variable at line number 1",
                              "RUNTIME_ERROR: Cannot compare variable 'r' type of string to null variable at line number 2",
                          }));
}

TEST_F(ReferenceTest, LongChainsWorkWithoutDeepRecursion)
{
    const auto a = number(5, "a");
    VariablePointer r = reference(a);
    // Together with the first one this makes 100001 nested references. Forwarding that used a
    // stack frame per link could overflow the stack, so increment, toString and ifEqual are each
    // tried through the whole chain.
    for (int link = 0; link < 100000; ++link) {
        r = reference(r);
    }
    r->increment(noToken);
    EXPECT_EQ(a->toDouble(), 6);
    EXPECT_EQ(r->toString(), "6");
    EXPECT_EQ(r->ifEqual(number(6), noToken)->toDouble(), 1);
    // Releasing the chain is a test too, because nested destructors could recurse just as deeply.
    // A use count of 1 afterwards proves that no link still holds a.
    r.reset();
    EXPECT_EQ(a.use_count(), 1);
}

} // namespace
} // namespace ValuesTesting
