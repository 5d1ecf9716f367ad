// Tables: byte-wise key order, the listing and JSON texts, append, element
// access, the deep copy, the sort, tables that hold themselves and deep
// nesting.

#include <map>
#include <string>
#include <vector>

#include "values_fixture.h"

namespace ValuesTesting {
namespace {

using TableTest = ValuesTest;

// Builds the expected text of one entry. The value goes in as it stands, so a nested listing
// passed here keeps its own line breaks and gains no further indentation.
std::string listingLine(const std::string& key, const std::string& value)
{
    return "\tKey: \"" + key + "\", Value: \"" + value + "\"\n";
}

TEST_F(TableTest, ElevenAppendsFollowByteOrder)
{
    const auto t = table();
    for (int i = 1; i <= 11; ++i) {
        // A table changes in place and its add returns an empty pointer, so this checks the return
        // value, not a failure.
        EXPECT_FALSE(t->add(number(i), noToken));
    }
    std::string expected = "[\n";
    // Keys are texts, so "10" and "11" come between "1" and "2". Each value equals its key, which
    // lets one string serve as both and shows at once if a value sits under the wrong key.
    for (const char* key : {"1", "10", "11", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        expected += listingLine(key, key);
    }
    expected += "]";
    EXPECT_EQ(t->toString(), expected);
    // Number keys give the list form, yet the elements still follow the byte order of the keys,
    // not their numeric order.
    EXPECT_EQ(t->toJSON(), "[1,10,11,2,3,4,5,6,7,8,9]");
    EXPECT_EQ(t->count(noToken)->toDouble(), 11);
    EXPECT_EQ(t->size()->toDouble(), 11);
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(TableTest, KeysSortByUnsignedBytes)
{
    const auto t = table();
    // The accented letter begins with byte 0xC3, which is 195 unsigned and sorts after a at 97.
    // Read as a signed char it would be -61 and come first, even before the digits.
    for (const char* key : {"a", "\xC3\xA9", "Z", "", "10", "2", "1"}) {
        t->set(key, text(key), noToken);
    }
    std::vector<std::string> keys;
    for (const auto& [key, element] : t->toVector()) {
        keys.push_back(key);
        EXPECT_EQ(element->toString(), key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"", "1", "10", "2", "Z", "a", "\xC3\xA9"}));
}

TEST_F(TableTest, EmptyTable)
{
    const auto t = table();
    EXPECT_EQ(t->toString(), "[\n]");
    // With no keys to judge by, the JSON text takes the object form, not the list form.
    EXPECT_EQ(t->toJSON(), "{}");
    EXPECT_FALSE(t->toBool());
    EXPECT_EQ(t->sort()->toString(), "[\n]");
}

TEST_F(TableTest, ListingAndJsonOfMixedEntries)
{
    const auto t = table();
    t->set("a", number(1), noToken);
    t->set("b", text("x"), noToken);
    EXPECT_EQ(t->toString(), "[\n" + listingLine("a", "1") + listingLine("b", "x") + "]");
    EXPECT_EQ(t->toJSON(), "{\"a\":1,\"b\":\"x\"}");
    // A table is false whether or not it has entries; the empty one above gives the same answer.
    EXPECT_FALSE(t->toBool());
}

// The list form needs every key to read as a plain decimal number, sign and fraction allowed. An
// exponent, as in "1e5", or a single word switches the whole table to the object form.
TEST_F(TableTest, JsonFormFollowsTheKeys)
{
    const struct {
        std::vector<std::string> keys;
        const char* json;
    } cases[] = {
        {{"1", "2"}, "[5,6]"},
        {{"1", "2.5"}, "[5,6]"},
        {{"1", "1e5"}, "{\"1\":5,\"1e5\":6}"},
        {{"1", "a"}, "{\"1\":5,\"a\":6}"},
        {{"-1", "+2"}, "[6,5]"},
        {{"name"}, "{\"name\":5}"},
    };
    for (const auto& c : cases) {
        const auto t = table();
        double value = 5;
        for (const auto& key : c.keys) {
            // Values are handed out in the order the keys are listed, 5 and then 6, so the JSON
            // text reveals how the table reordered them.
            t->set(key, number(value++), noToken);
        }
        EXPECT_EQ(t->toJSON(), c.json);
    }
}

TEST_F(TableTest, KeysAreWrittenUnescaped)
{
    const auto t = table();
    t->set("a\"b", text("q\""), noToken);
    EXPECT_EQ(t->toJSON(), "{\"a\"b\":\"q\"\"}");
    EXPECT_EQ(t->toString(), "[\n" + listingLine("a\"b", "q\"") + "]");
}

TEST_F(TableTest, NestedTableListsUnindented)
{
    const auto inner = table();
    inner->set("a", number(1), noToken);
    const auto outer = table();
    // The inner table lands under key "1", so the outer one prints as a list while the inner one,
    // with its key a, prints as an object. The form is chosen for each table separately.
    outer->add(inner, noToken);
    EXPECT_EQ(outer->toString(), "[\n\tKey: \"1\", Value: \"[\n\tKey: \"a\", Value: \"1\"\n]\"\n]");
    EXPECT_EQ(outer->toJSON(), "[{\"a\":1}]");
}

TEST_F(TableTest, WrappedTablesListLikeTheirTable)
{
    const auto inner = table();
    inner->set("a", number(1), noToken);
    const auto outer = table();
    // The constant wraps a separate copy while the reference below points at the inner table
    // itself, so the two wrappers are checked on different tables with equal content.
    outer->set("c", constant(inner->clone(noToken)), noToken);
    outer->set("r", reference(inner), noToken);
    const std::string innerListing = "[\n" + listingLine("a", "1") + "]";
    EXPECT_EQ(outer->toString(), "[\n" + listingLine("c", innerListing) + listingLine("r", innerListing) + "]");
    EXPECT_EQ(outer->toJSON(), "{\"c\":{\"a\":1},\"r\":{\"a\":1}}");
}

TEST_F(TableTest, AppendUsesCountPlusOneOrTheNextFreeKey)
{
    const auto t = table();
    t->set("1", number(10), noToken);
    t->set("3", number(30), noToken);
    // With two entries the first candidate is count + 1 = 3. That key is taken, so the search
    // moves on and the value is stored under "4".
    t->add(number(40), noToken);
    EXPECT_EQ(t->count(noToken)->toDouble(), 3);
    EXPECT_EQ(t->get("3", noToken)->toDouble(), 30) << "appending never overwrites an element";
    EXPECT_EQ(t->get("4", noToken)->toDouble(), 40);

    const auto words = table();
    words->set("a", number(1), noToken);
    words->set("b", number(2), noToken);
    // Word keys count as well: two entries make the next key "3", although no "1" or "2" exists.
    words->add(number(3), noToken);
    EXPECT_EQ(words->get("3", noToken)->toDouble(), 3);

    words->add(VariablePointer(), noToken);
    EXPECT_EQ(words->count(noToken)->toDouble(), 3) << "appending nothing stores nothing";
}

TEST_F(TableTest, ElementsAreSharedNotCopied)
{
    const auto t = table();
    const auto element = number(1);
    t->add(element, noToken);
    t->set("k", element, noToken);
    EXPECT_EQ(t->get("1", noToken), element);
    EXPECT_EQ(t->get("k", noToken), element);
    // One object sits under both keys, so a single increment shows in both places. Code that
    // changes an element in place changes it for every holder.
    element->increment(noToken);
    EXPECT_EQ(t->toJSON(), "{\"1\":2,\"k\":2}");
}

TEST_F(TableTest, AbsentKeysAndEmptyValuesChangeNothing)
{
    const auto t = table();
    t->set("a", number(1), noToken);
    const std::string before = t->toString();
    EXPECT_FALSE(t->get("missing", noToken));
    // Storing an empty pointer must not create the key, or the listing and the count below would
    // show an entry without a value.
    t->set("b", VariablePointer(), noToken);
    t->unset("missing", noToken);
    EXPECT_EQ(t->toString(), before);
    EXPECT_EQ(t->count(noToken)->toDouble(), 1);
    t->set("a", number(2), noToken);
    EXPECT_EQ(t->get("a", noToken)->toDouble(), 2);
    t->unset("a", noToken);
    EXPECT_EQ(t->count(noToken)->toDouble(), 0);
    EXPECT_EQ(errorCount(), 0);
}

// Keys stored and removed at random around the eight that are searched one by
// one, with index keys beside them: every key stays found, every removed key
// absent, and each JSON text follows a model kept in byte order, in the table
// and in a copy taken along the way.
TEST_F(TableTest, KeysComeAndGoAcrossHashing)
{
    const auto t = table();
    std::map<std::string, int> model;
    // A fixed seed and unsigned arithmetic, which wraps by definition, repeat the same steps on
    // every run, so a failing step number can be reproduced.
    unsigned seed = 7;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // The upper bits are used because the low bits of such a generator repeat after very short
        // cycles.
        return (seed >> 16) % 32768u;
    };
    // A std::map of strings orders its keys by unsigned bytes, as the table does, so a plain walk
    // gives the expected order. The model always writes the object form, so the steps must not
    // leave the table with number keys alone, which it would print as a list.
    const auto modelJSON = [](const std::map<std::string, int>& entries) {
        std::string text = "{";
        for (const auto& [key, value] : entries) {
            text += (text.size() > 1 ? ",\"" : "\"") + key + "\":" + std::to_string(value);
        }
        return text + "}";
    };
    for (int step = 0; step < 600; ++step) {
        const unsigned pick = next() % 14;
        // Fourteen keys are possible: "10" to "12", and eleven made of one letter repeated one to
        // three times, such as "d" for 3 and "ee" for 4. That leaves room to cross the size of
        // eight in both directions.
        const std::string key = pick < 3 ? std::to_string(pick + 10) : std::string(1 + pick % 3, static_cast<char>('a' + pick));
        if (next() % 3 == 0) {
            t->unset(key, noToken);
            model.erase(key);
        } else {
            t->set(key, number(step), noToken);
            model[key] = step;
        }
        ASSERT_EQ(t->toJSON(), modelJSON(model)) << "step " << step;
        for (const auto& [held, value] : model) {
            ASSERT_EQ(t->get(held, noToken)->toDouble(), value) << held;
        }
        if (step == 300) {
            // The copy is taken before the first key is removed from the original, and the kept
            // model records that moment. If the copy shared its entries or its lookup with the
            // original, the removal would show in it. The model must not be empty at this step,
            // since begin() is read.
            const auto copy = t->clone(noToken);
            const auto kept = model;
            t->unset(model.begin()->first, noToken);
            model.erase(model.begin());
            EXPECT_EQ(copy->toJSON(), modelJSON(kept));
        }
    }
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(TableTest, DeepCopySharesNothing)
{
    const auto inner = table();
    inner->set("n", number(1), noToken);
    const auto original = table("t");
    original->set("inner", inner, noToken);
    original->set("s", text("x"), noToken);
    // Both ways of copying are held to the same rule. The first copy is changed before the second
    // is compared, so a change leaking into the original would also disturb the second round.
    for (const auto& copy : {original->clone(noToken), original->getValue()}) {
        EXPECT_EQ(copy->getName(), "");
        EXPECT_EQ(copy->toString(), original->toString());
        // The inner table must be copied too: the increment and the new key below go through the
        // copy, and the final check expects the original inner table to hold just n with 1.
        const auto copiedInner = copy->get("inner", noToken);
        EXPECT_NE(copiedInner, inner);
        EXPECT_NE(copy->get("s", noToken), original->get("s", noToken));
        copiedInner->get("n", noToken)->increment(noToken);
        copiedInner->set("new", number(2), noToken);
    }
    EXPECT_EQ(inner->toJSON(), "{\"n\":1}");
}

TEST_F(TableTest, CopyOfWrappedElements)
{
    const auto target = number(1);
    const auto inner = table();
    inner->set("a", number(1), noToken);
    const auto original = table();
    original->set("c", constant(inner), noToken);
    original->set("r", reference(target), noToken);
    const auto copy = original->clone(noToken);
    const auto copiedConstant = copy->get("c", noToken);
    EXPECT_FALSE(copiedConstant->isConst()) << "a constant copies as its wrapped value";
    EXPECT_NE(copiedConstant, inner);
    EXPECT_EQ(copiedConstant->toJSON(), "{\"a\":1}");
    // This is the exception to a copy that shares nothing: the reference is a new one, but it
    // still leads to the original target object.
    const auto copiedReference = copy->get("r", noToken);
    EXPECT_TRUE(copiedReference->isRef());
    EXPECT_EQ(copiedReference->getValue(), target) << "a reference copies as another reference to its target";
}

TEST_F(TableTest, SortMovesValuesAndKeepsKeys)
{
    const auto t = table();
    const auto three = number(3);
    const auto one = number(1);
    const auto two = number(2);
    t->set("a", three, noToken);
    t->set("b", one, noToken);
    t->set("c", two, noToken);
    const auto sorted = t->sort();
    EXPECT_EQ(sorted->toJSON(), "{\"a\":1,\"b\":2,\"c\":3}");
    // The sorted table holds the same objects in new places, not copies of them, while the source
    // table keeps its own arrangement.
    EXPECT_EQ(sorted->get("a", noToken), one);
    EXPECT_EQ(sorted->get("c", noToken), three);
    EXPECT_EQ(t->toJSON(), "{\"a\":3,\"b\":1,\"c\":2}");
    EXPECT_EQ(sorted->getName(), "");
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(TableTest, SortShowsTheByteOrderOfNumericKeys)
{
    const auto t = table();
    // The values run downwards from 10, so each starts under the key 11 - value and the sort has
    // work to do.
    for (int value = 10; value >= 1; --value) {
        t->add(number(value), noToken);
    }
    const auto sorted = t->sort();
    EXPECT_EQ(sorted->get("1", noToken)->toDouble(), 1);
    // Sorted values are dealt out along the byte order of the keys, "1", "10", "2" up to "9". Key
    // "10" is second and gets 2, "2" is third and gets 3, and "9" is last and gets 10.
    EXPECT_EQ(sorted->get("10", noToken)->toDouble(), 2);
    EXPECT_EQ(sorted->get("2", noToken)->toDouble(), 3);
    EXPECT_EQ(sorted->get("9", noToken)->toDouble(), 10);
}

TEST_F(TableTest, SortIsStable)
{
    const auto t = table();
    // Two separate objects with the same value are needed, since comparing pointers is the only
    // way to tell whether equal values changed places.
    const auto firstOne = number(1);
    const auto secondOne = number(1);
    t->add(number(2), noToken);
    t->add(firstOne, noToken);
    t->add(secondOne, noToken);
    const auto sorted = t->sort();
    EXPECT_EQ(sorted->get("1", noToken), firstOne);
    EXPECT_EQ(sorted->get("2", noToken), secondOne);
}

TEST_F(TableTest, SortEndsAtTheFirstComparisonThatRecordsAnError)
{
    const auto inner = table();
    const auto t = table();
    t->add(number(2), noToken);
    t->add(inner, noToken);
    t->add(number(1), noToken);
    // A second table would bring a further record if the sort went on, so the single message below
    // shows that it stopped.
    t->add(table(), noToken);
    // 2 > inner answers (the table counts as 0) but records its conversion:
    // the sort ends there, with no result and the one record.
    EXPECT_FALSE(t->sort());
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "RUNTIME_ERROR: toDouble could not convert variable '' to array.Cannot convert array to number.",
                          }));
    EXPECT_EQ(t->get("2", noToken), inner) << "the table sorted is left as it was";
}

TEST_F(TableTest, TableHoldingItselfEnds)
{
    const auto t = table("t");
    t->add(number(1), noToken);
    // The table now holds a pointer to itself. Without a check for enclosing tables, printing,
    // copying and sorting it would never end; the listing shows such a place as [...].
    t->add(t, noToken);
    const std::string listing = "[\n" + listingLine("1", "1") + listingLine("2", "[...]") + "]";
    EXPECT_EQ(t->toString(), listing);
    EXPECT_EQ(t->toJSON(), "[1,[...]]");

    const auto copy = t->clone(noToken);
    EXPECT_EQ(copy->toString(), listing);
    // The copy must map the original table to itself. Pointing back at the original would tie the
    // two together, and copying again at that place would not end.
    EXPECT_EQ(copy->get("2", noToken), copy) << "the copy holds itself where the original did";

    EXPECT_FALSE(t->sort()) << "1 against the table itself is refused";
    EXPECT_EQ(errorCount(), 1);

    // Deeper: a table inside the table refers back to the outer one.
    const auto inner = table();
    inner->add(t, noToken);
    // A reference to an enclosing table counts as that table, so it too prints as [...] and not as
    // another level.
    inner->add(reference(inner), noToken);
    t->set("3", inner, noToken);
    EXPECT_EQ(t->toJSON(), "[1,[...],[[...],[...]]]");
    // A join uses the listing of the table, so it needs the same protection against cycles.
    EXPECT_EQ(text("")->add(t, noToken)->toString(), t->toString());
    // Each walk starts afresh: only the tables enclosing a place are marked.
    EXPECT_EQ(inner->toJSON(), "[[1,[...],[...]],[...]]");

    // Break the cycles so that the values can be freed.
    t->unset("2", noToken);
    t->unset("3", noToken);
    // The copy was made before key 3 was set, so its entry under "2" is the one cycle it has.
    copy->unset("2", noToken);
    inner->unset("2", noToken);
}

TEST_F(TableTest, DeepNestingNeitherRecursesNorOverflows)
{
    constexpr int depth = 50000;
    // The innermost table stays empty and prints as {}, and each further level holds the previous
    // one under key "1", which adds one pair of brackets. The expected text is therefore 50000
    // opening brackets, {} and as many closing ones.
    VariablePointer outer = table();
    for (int level = 0; level < depth; ++level) {
        auto next = table();
        next->add(outer, noToken);
        outer = next;
    }
    const std::string json = outer->toJSON();
    EXPECT_EQ(json, std::string(depth, '[') + "{}" + std::string(depth, ']'));
    const std::string listing = outer->toString();
    EXPECT_EQ(listing.substr(0, 2), "[\n");
    // The copy is a second chain of full depth, released when the test ends, after the original
    // chain has been dropped by the reset below.
    const auto copy = outer->clone(noToken);
    EXPECT_EQ(copy->toJSON(), json);
    // Releasing both chains must not recurse once per level either.
    outer.reset();
}

TEST_F(TableTest, KindAndConversions)
{
    const auto t = table("t");
    EXPECT_EQ(t->getType(), Types::VarType::ARRAY);
    EXPECT_TRUE(t->isArray());
    EXPECT_FALSE(t->isNumber() || t->isConst() || t->isRef());
    EXPECT_EQ(t->toDouble(), 0);
    EXPECT_EQ(t->toInt(), 0);
    t->setValue(number(1));
    EXPECT_EQ(errorCount(), 2) << "setValue of a number is ignored";
}

TEST_F(TableTest, MembersOutsideTheInterface)
{
    const auto t = table();
    t->add(number(1), noToken);
    const auto same = table();
    same->add(text("1"), noToken);
    // The number 1 and the text "1" under the same key count as equal, so equality does not
    // require elements of the same kind. An empty operand gives an empty result, not 0.
    EXPECT_EQ(t->equal(same, noToken)->toDouble(), 1);
    EXPECT_EQ(t->equal(table(), noToken)->toDouble(), 0);
    EXPECT_FALSE(t->equal(VariablePointer(), noToken));
    EXPECT_EQ(t->getDoubleValue(), 0);
}

} // namespace
} // namespace ValuesTesting
