// RegexRoutines: the compiled patterns and the stack bound of the regular-expression built-ins.
#include "functions/regexroutines.h"

#include <cstdint>
#include <regex>
#include <utility>

#include "helpers/runstack.h"
#include "passable.h"

namespace OrvoInterpreter::Functions {

namespace {

// Assumed when the stack cannot be measured: the smallest usual main-thread stack.
constexpr std::uint64_t assumedStack = std::uint64_t{8} << 20;
// Kept for the frames of the calls into the engine and around the match, which the
// estimate leaves out.
constexpr std::uint64_t reservedStack = std::uint64_t{1} << 20;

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

} // namespace

const RegexCache::Entry* RegexRoutines::compile(const BuiltinCall& call, std::string_view text)
{
    constexpr RegexCache::Flags grammar = std::regex::ECMAScript;
    RegexCache& cache = call.passable()->getRegexCache();
    if (const RegexCache::Entry* kept = cache.find(text, grammar)) {
        return kept;
    }
    std::string owned(text);
    // Read first: it refuses, by the compiler's own error, a number that the compiler would overflow on.
    RegexStackEstimate estimate(owned);
    if (!fits(estimate.compileBytes())) {
        return nullptr;
    }
    std::regex pattern(owned, grammar);
    return &cache.keep(std::move(owned), grammar, std::move(pattern), estimate);
}

bool RegexRoutines::fits(double bytes)
{
    const std::uint64_t available = availableStack();
    return available > reservedStack && bytes <= static_cast<double>(available - reservedStack);
}

bool RegexRoutines::fitsOnStack(const RegexStackEstimate& estimate, std::size_t subjectLength)
{
    return fits(estimate.bytesFor(subjectLength));
}

} // namespace OrvoInterpreter::Functions
