// The stack estimate of the regular-expression built-ins against the stack the engine
// really takes: never less (or a long subject could end the process), and for patterns
// whose every path is as deep as the one taken, not much more (or subjects that the
// engine can match would be refused).

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <regex>
#include <string>
#include <vector>

#include "functions/regexstackestimate.h"

using OrvoInterpreter::Functions::RegexStackEstimate;

namespace {

struct Search {
    const std::string* pattern;
    const std::string* subject;
};

void* runSearch(void* argument)
{
    const auto* search = static_cast<const Search*>(argument);
    const std::regex pattern(*search->pattern, std::regex::ECMAScript);
    std::regex_search(*search->subject, pattern);
    return nullptr;
}

// The bytes of stack a search took: it runs on a thread whose stack starts untouched,
// and the lowest page it touched shows how deep it went.
double measuredStack(const std::string& pattern, const std::string& subject)
{
    constexpr std::size_t size = std::size_t{256} << 20;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* const region = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (region == MAP_FAILED) {
        ADD_FAILURE() << "no stack for the search";
        return 0;
    }
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstack(&attributes, region, size);
    Search search{&pattern, &subject};
    pthread_t thread;
    EXPECT_EQ(pthread_create(&thread, &attributes, runSearch, &search), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    std::vector<unsigned char> resident(size / page);
    mincore(region, size, resident.data());
    std::size_t lowest = 0;
    while (lowest < resident.size() && !(resident[lowest] & 1)) {
        ++lowest;
    }
    munmap(region, size);
    return static_cast<double>(size - lowest * page);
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

// A * or + that is escaped or in brackets is a character: the subject's length does not matter.
TEST(RegexStackEstimateTest, PlainCharactersDoNotGrowWithTheSubject)
{
    for (const std::string pattern : { "[+]", "\\+", "[*]", "\\*", "a\\{2,}", "[{]2,}", "[\\]*]", "[[:alpha:]*]", "\\c*" }) {
        const RegexStackEstimate estimate(pattern);
        EXPECT_EQ(estimate.bytesFor(1000000), estimate.bytesFor(0)) << pattern;
    }
}
