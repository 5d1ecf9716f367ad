// Texts that share one buffer after joins and copies: each keeps exactly its own bytes.

#include <string>

#include "values_fixture.h"

namespace ValuesTesting {
namespace {

using TextSharingTest = ValuesTest;

TEST_F(TextSharingTest, AJoinLeavesTheTextItGrewFromUnchanged)
{
    const auto start = text("12");
    const auto longer = start->add(text("345"), noToken);
    // This second join starts from the same two bytes after "345" was already added behind them.
    // It must neither overwrite those bytes nor take them in.
    const auto other = start->add(text("9"), noToken);
    EXPECT_EQ(longer->toString(), "12345");
    EXPECT_EQ(other->toString(), "129");
    EXPECT_EQ(start->toString(), "12");
    // The readers of numbers must stop where the text ends, not where the bytes do.
    EXPECT_EQ(start->toDouble(), 12.0);
    EXPECT_EQ(start->toInt(), 12);
    EXPECT_EQ(start->count(noToken)->toDouble(), 2.0);
    EXPECT_EQ(start->toJSON(), "\"12\"");
    EXPECT_TRUE(start->ifUnder(text("13"), noToken)->toBool());
    EXPECT_TRUE(start->ifEqual(number(12), noToken)->toBool());
    // The joined text does own position 4, while the shorter text must refuse position 2 below,
    // even if a shared buffer has a byte there. The bound is the length of each text.
    EXPECT_EQ(longer->get("4", noToken)->toString(), "5");
    EXPECT_EQ(errorCount(), 0);
    EXPECT_FALSE(start->get("2", noToken)) << "position 2 lies past the text";
    EXPECT_EQ(errorCount(), 1);
}

TEST_F(TextSharingTest, CopiesKeepTheirTextWhileTheOriginalGrowsOrChanges)
{
    // The original comes from a join, so original and copy may share a buffer. Both then append a
    // different byte at the same place, and each result must keep its own.
    const auto original = text("ab")->add(text("cd"), noToken);
    const auto copy = original->clone(noToken);
    const auto fromOriginal = original->add(text("!"), noToken);
    const auto fromCopy = copy->add(text("?"), noToken);
    EXPECT_EQ(fromOriginal->toString(), "abcd!");
    EXPECT_EQ(fromCopy->toString(), "abcd?");
    EXPECT_EQ(original->toString(), "abcd");
    EXPECT_EQ(copy->toString(), "abcd");

    // Replacing the text must detach just this variable, leaving the copy and the earlier join
    // untouched.
    original->setValue(std::string("zz"));
    EXPECT_EQ(original->toString(), "zz");
    EXPECT_EQ(copy->toString(), "abcd");
    EXPECT_EQ(fromOriginal->toString(), "abcd!");
}

TEST_F(TextSharingTest, JoinsOfATextWithItselfAndWithNothing)
{
    const auto word = text("ab")->add(text("c"), noToken);
    // Here the bytes to append belong to the text being extended, so they must stay readable while
    // the result grows.
    EXPECT_EQ(word->add(word, noToken)->toString(), "abcabc");
    EXPECT_EQ(word->add(text(""), noToken)->toString(), "abc");
    EXPECT_EQ(text("")->add(text(""), noToken)->toString(), "");
    EXPECT_EQ(word->add(number(2), noToken)->toString(), "abc2");
    EXPECT_EQ(word->toString(), "abc");
}

} // namespace
} // namespace ValuesTesting
