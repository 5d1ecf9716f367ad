// RegexRoutines: the stack bound of the regular-expression built-ins.
#include "functions/regexroutines.h"

#include <cstdint>

#include "helpers/runstack.h"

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

bool RegexRoutines::fitsOnStack(const RegexStackEstimate& estimate, std::size_t subjectLength)
{
    const std::uint64_t available = availableStack();
    return available > reservedStack &&
           estimate.bytesFor(subjectLength) <= static_cast<double>(available - reservedStack);
}

} // namespace OrvoInterpreter::Functions
