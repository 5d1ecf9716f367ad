// The stack estimate of the regular-expression built-ins against the stack the engine
// really takes: never less (or a long subject could end the process), and for patterns
// whose every path is as deep as the one taken, not much more (or subjects that the
// engine can match would be refused).

#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "functions/regexstackestimate.h"
#include "stack_measure.h"

using OrvoInterpreter::Functions::RegexStackEstimate;

namespace {

// The bytes of stack a search took, or only the compile without a subject.
double measuredStack(const std::string& pattern, const std::string* subject)
{
    return StackMeasure::bytesTaken([&]() {
        const std::regex compiled(pattern, std::regex::ECMAScript);
        if (subject) {
            std::regex_search(*subject, compiled);
        }
    });
}

double measuredStack(const std::string& pattern, const std::string& subject)
{
    return measuredStack(pattern, &subject);
}

std::string repeatedTo(const std::string& unit, std::size_t length)
{
    std::string text;
    while (text.size() < length) {
        text += unit;
    }
    text.resize(length);
    return text;
}

struct Case {
    std::string pattern;
    std::string unit;
    // Every path the engine may take is about as deep as the one it takes here.
    bool tight;
};

} // namespace

// Per character of subject, from two lengths, so that the frames outside the match drop out.
TEST(RegexStackEstimateTest, BoundsWhatTheEngineTakesPerCharacter)
{
    const std::vector<Case> cases = {
        { "a*", "a", true },
        { ".*", "a", true },
        { "[a-z]+", "a", true },
        { "\\w+", "a", true },
        { "(a|b)*", "ab", true },
        { "(?:a|b)*", "ab", true },
        { "(a|b|c|d)*", "abcd", true },
        { "((a)|(b))*", "ab", true },
        { "(ab)*", "ab", true },
        { "(abcdefgh)+", "abcdefgh", true },
        { "^x?(a|b)*y?$", "ab", true },
        { "(?:ab){2,}", "ab", true },
        { "(a{3})*", "a", true },
        { "(\\w+\\s?)*", "ab ", false },
        { "(a|b)*?$", "ab", false },
        { "a(?:\\Ba)*", "a", false },
        { "(?:(?!b)a)*", "a", false },
        { "(a)(?:\\1)*", "a", false },
        { "(?:a?)*", "a", false },
        { "(?:(?:a?)?)*", "a", false },
        { "(a*)*", "a", false },
        { "(?=(a|b)*)", "ab", false },
        { "(?=(?=(a|b)*))", "ab", false },
    };
    constexpr std::size_t shorter = 2000;
    constexpr std::size_t longer = 6000;
    constexpr double span = longer - shorter;
    for (const auto& testCase : cases) {
        const double measured = (measuredStack(testCase.pattern, repeatedTo(testCase.unit, longer)) -
                                 measuredStack(testCase.pattern, repeatedTo(testCase.unit, shorter))) / span;
        const RegexStackEstimate estimate(testCase.pattern);
        const double estimated = (estimate.bytesFor(longer) - estimate.bytesFor(shorter)) / span;
        EXPECT_GE(estimated, measured) << testCase.pattern;
        if (testCase.tight) {
            EXPECT_LE(estimated, 1.5 * measured) << testCase.pattern;
        }
    }
}

// Per level of nested groups, from two depths, so that what the compiler takes besides
// drops out: never less than what it really takes, and for plain nesting not much more.
TEST(RegexStackEstimateTest, BoundsWhatTheCompilerTakesPerLevelOfNesting)
{
    const std::vector<std::pair<std::string, std::string>> levels = {
        {"(", ")"}, {"(?:", ")"}, {"(a|", ")"}, {"(a*", ")"}, {"(?=", ")"}, {"(?!b", ")"},
    };
    constexpr std::size_t shallower = 1000;
    constexpr std::size_t deeper = 3000;
    constexpr double span = deeper - shallower;
    const auto nested = [](const std::pair<std::string, std::string>& level, std::size_t depth) {
        std::string pattern = "b";
        for (std::size_t count = 0; count < depth; ++count) {
            pattern += level.first;
        }
        pattern += "a";
        for (std::size_t count = 0; count < depth; ++count) {
            pattern += level.second;
        }
        return pattern;
    };
    for (const auto& level : levels) {
        const std::string shallow = nested(level, shallower);
        const std::string deep = nested(level, deeper);
        const double measured = (measuredStack(deep, nullptr) - measuredStack(shallow, nullptr)) / span;
        const double estimated =
            (RegexStackEstimate(deep).compileBytes() - RegexStackEstimate(shallow).compileBytes()) / span;
        EXPECT_GE(estimated, measured) << level.first;
        EXPECT_LE(estimated, 2.0 * measured) << level.first;
    }
}

// A * or + that is escaped or in brackets is a character: the subject's length does not matter.
TEST(RegexStackEstimateTest, PlainCharactersDoNotGrowWithTheSubject)
{
    for (const std::string pattern : { "[+]", "\\+", "[*]", "\\*", "a\\{2,}", "[{]2,}", "[\\]*]", "[[:alpha:]*]", "\\c*" }) {
        const RegexStackEstimate estimate(pattern);
        EXPECT_EQ(estimate.bytesFor(1000000), estimate.bytesFor(0)) << pattern;
    }
}
