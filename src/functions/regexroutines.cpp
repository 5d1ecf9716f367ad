// RegexRoutines: the compiled patterns and the stack bound of the regular-expression built-ins.
#include "functions/regexroutines.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <regex>
#include <utility>

#include "helpers/runstack.h"
#include "passable.h"

namespace OrvoInterpreter::Functions {

namespace {

// The deepest frame the engine pushes per pattern element and subject
// character, measured at about 220 bytes in sanitizer builds, with room to spare.
constexpr std::uint64_t bytesPerStep = 256;
// Assumed when the stack cannot be measured: the smallest usual main-thread stack.
constexpr std::uint64_t assumedStack = std::uint64_t{8} << 20;
// libstdc++ refuses to build more states than this, so a larger count cannot compile.
constexpr std::uint64_t largestRepetition = 100000;

// The stack left below the caller's frame.
std::uint64_t availableStack()
{
    const char* lowest = nullptr;
    std::size_t size = 0;
    const bool known = Helpers::RunStack::current(lowest, size);
    // The frame address, not a local's: sanitizers may move locals off the real stack.
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    const auto bottom = reinterpret_cast<std::uintptr_t>(lowest);
    if (!known || here <= bottom) {
        return assumedStack;
    }
    return here - bottom;
}

bool repeatsWithoutBound(const std::string& pattern)
{
    // Also true for an escaped or bracketed * or +, which only makes the bound stricter.
    return pattern.find_first_of("*+") != std::string::npos || pattern.find(",}") != std::string::npos;
}

// A counted repetition copies its operand that many times into the compiled
// pattern, so each count weighs like that many more elements.
std::uint64_t patternWeight(const std::string& pattern)
{
    std::uint64_t weight = pattern.size() + 1;
    std::uint64_t count = 0;
    bool inBraces = false;
    for (const char character : pattern) {
        if (character == '{') {
            inBraces = true;
            count = 0;
        } else if (inBraces && character >= '0' && character <= '9') {
            count = std::min(count * 10 + static_cast<std::uint64_t>(character - '0'), largestRepetition);
        } else if (inBraces && character == ',') {
            weight += count;
            count = 0;
        } else {
            if (inBraces) {
                weight += count;
            }
            inBraces = false;
        }
    }
    return weight;
}

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

// Reads the run of decimal digits at position, leaving position after it; true
// when its value is beyond what a long holds.
bool digitsOverflow(const std::string& pattern, std::size_t& position)
{
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<long>::max());
    std::uint64_t value = 0;
    bool overflow = false;
    for (; position < pattern.size() && isDigit(pattern[position]); ++position) {
        const auto digit = static_cast<std::uint64_t>(pattern[position] - '0');
        overflow = overflow || value > (largest - digit) / 10;
        if (!overflow) {
            value = value * 10 + digit;
        }
    }
    return overflow;
}

} // namespace

const RegexCache::Entry& RegexRoutines::compile(const BuiltinCall& call, std::string_view text)
{
    constexpr RegexCache::Flags grammar = std::regex::ECMAScript;
    RegexCache& cache = call.passable()->getRegexCache();
    if (const RegexCache::Entry* kept = cache.find(text, grammar)) {
        return *kept;
    }
    std::string owned(text);
    refuseOverflowingNumbers(owned);
    std::regex pattern(owned, grammar);
    return cache.keep(std::move(owned), grammar, std::move(pattern));
}

void RegexRoutines::refuseOverflowingNumbers(const std::string& pattern)
{
    // The compiler reads numbers only outside brackets: after a backslash, and
    // in braces, which hold digits and commas up to the closing one.
    bool inBracket = false;
    std::size_t position = 0;
    while (position < pattern.size()) {
        const char character = pattern[position++];
        if (character == '\\') {
            if (!inBracket && position < pattern.size() && isDigit(pattern[position])) {
                if (digitsOverflow(pattern, position)) {
                    throw std::regex_error(std::regex_constants::error_backref);
                }
            } else if (position < pattern.size()) {
                ++position; // the escaped character
            }
        } else if (inBracket) {
            inBracket = character != ']';
        } else if (character == '[') {
            inBracket = true;
        } else if (character == '{') {
            while (position < pattern.size() && (pattern[position] == ',' || isDigit(pattern[position]))) {
                if (pattern[position] == ',') {
                    ++position;
                } else if (digitsOverflow(pattern, position)) {
                    throw std::regex_error(std::regex_constants::error_badbrace);
                }
            }
        }
    }
}

bool RegexRoutines::fitsOnStack(std::string_view subject, const std::string& pattern)
{
    if (!repeatsWithoutBound(pattern)) {
        return true;
    }
    // Half of what is left is kept for the estimate's misses and the frames around the call.
    const std::uint64_t budget = availableStack() / 2 / bytesPerStep;
    const std::uint64_t weight = patternWeight(pattern);
    const std::uint64_t characters = subject.size() + 1;
    return characters <= budget / weight;
}

} // namespace OrvoInterpreter::Functions
