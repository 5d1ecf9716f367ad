// The regular-expression built-ins below the script surface: repeated calls in
// one run, which a script cannot make once an error is recorded, and the bound
// of the compiled patterns they keep.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "functions/regexcache.h"
#include "functions/regexsearch.h"
#include "nodes_fixture.h"

namespace {

using namespace NodesTesting;
using Functions::Function;
using Functions::RegexCache;
using Functions::RegexStackEstimate;

// Runs regex built-ins directly against the passable of the nodes fixture and checks the cache of
// compiled patterns on its own. The call helper builds a new function object each time, so
// whatever carries over between calls, such as recorded errors and cached patterns, lives in the
// shared passable. The cache tests fill a separate RegexCache by hand to see which entry gives way
// and what identifies an entry.
class RegexFunctionsTest : public NodesTest {
protected:
    template <typename FunctionClass>
    VariablePointer call(const std::string& subject, const std::string& pattern) const
    {
        FunctionClass function(passable);
        return function.execute(token, global, global, { giving(newText(subject)), giving(newText(pattern)) })
            .toObject(passable);
    }
};

// Expects one more copy of the message after each round, so a failure must be recorded again even
// though the same pattern failed before.
TEST_F(RegexFunctionsTest, APatternThatFailsRecordsItsErrorAtEveryCall)
{
    const std::string failure = "FUNCTION_ERROR: 'regexSearch' :Mismatched '(' and ')' in regular expression "
                                "at line number 7";
    std::vector<std::string> expected;
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(call<Functions::RegexSearch>("a(b", "a("), nullptr);
        expected.push_back(failure);
        // A pattern that compiles, and whose text starts like the failing one, in between.
        const VariablePointer found = call<Functions::RegexSearch>("a(b", "a[(]");
        // Asserted rather than expected, because the next line dereferences the result.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->toString(), "1");
        EXPECT_EQ(messages(), expected);
    }
}

TEST_F(RegexFunctionsTest, PatternsPushedOutOfTheCacheStillMatch)
{
    const auto search = [this](const std::string& subject, const std::string& pattern) {
        const VariablePointer found = call<Functions::RegexSearch>(subject, pattern);
        // An absent result becomes a text of its own, so a failed search shows up as a mismatch
        // instead of a null dereference.
        return found ? found->toString() : "no value";
    };
    // Each round uses two patterns that differ only in the "y" before the "$", so six times the
    // capacity passes through. An entry mixed up with its neighbour would swap the "1" and the
    // "0".
    for (std::size_t index = 0; index < 3 * RegexCache::capacity; ++index) {
        const std::string number = std::to_string(index);
        EXPECT_EQ(search("x" + number + "y", "^x" + number + "y$"), "1") << index;
        EXPECT_EQ(search("x" + number + "y", "^x" + number + "$"), "0") << index;
    }
    // Exactly the capacity: the cache is full and has not grown past its bound.
    EXPECT_EQ(passable->getRegexCache().size(), RegexCache::capacity);
    // The pattern from the first round was displaced long ago, so this search has to compile it
    // again.
    EXPECT_EQ(search("x0y", "^x0y$"), "1");
    EXPECT_EQ(search("x0y", "^x1y$"), "0");
    EXPECT_TRUE(messages().empty());
}

TEST(RegexCacheTest, KeepsTheMostRecentlyUsedPatternsUpToItsBound)
{
    RegexCache cache;
    const RegexCache::Flags grammar = std::regex::ECMAScript;
    for (std::size_t index = 0; index < RegexCache::capacity; ++index) {
        const std::string text = "p" + std::to_string(index);
        cache.keep(text, grammar, std::regex(text, grammar), RegexStackEstimate(text));
    }
    // Using the oldest makes the second oldest the one to go.
    ASSERT_NE(cache.find("p0", grammar), nullptr);
    // The cache is full at this point, so keeping one more entry must drop exactly one, and that
    // is p1 because the lookup above refreshed p0.
    cache.keep("new", grammar, std::regex("new", grammar), RegexStackEstimate("new"));
    EXPECT_EQ(cache.size(), RegexCache::capacity);
    EXPECT_NE(cache.find("p0", grammar), nullptr);
    EXPECT_EQ(cache.find("p1", grammar), nullptr);
    EXPECT_NE(cache.find("p2", grammar), nullptr);
    EXPECT_NE(cache.find("new", grammar), nullptr);
}

TEST(RegexCacheTest, TextAndFlagsBothSelectTheEntry)
{
    RegexCache cache;
    const RegexCache::Flags grammar = std::regex::ECMAScript;
    const RegexCache::Flags ignoringCase = std::regex::ECMAScript | std::regex::icase;
    // keep returns a reference to the stored entry. Nothing else is kept afterwards, so its
    // address can be compared with what find returns.
    const RegexCache::Entry& kept =
        cache.keep("ab", grammar, std::regex("ab", grammar), RegexStackEstimate("ab"));
    EXPECT_EQ(cache.find("ab", grammar), &kept);
    EXPECT_EQ(cache.find("ab", ignoringCase), nullptr);
    EXPECT_EQ(cache.find("a", grammar), nullptr);
    // The view covers only "ab" of a longer text, so the key must be compared by its length and
    // not up to a terminating zero.
    EXPECT_EQ(cache.find(std::string_view("abc", 2), grammar), &kept);
    EXPECT_EQ(cache.find("abc", grammar), nullptr);
}

} // namespace
