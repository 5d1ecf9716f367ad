// StepBudget: bounds the work of one run in fuzzing builds, so that an endless loop, an
// exponential recursion or a text or table that doubles in every step ends the run with an
// error line instead of reading as a hang or an out-of-memory report. In every other build
// it is a constant "not exhausted" that the compiler removes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace OrvoInterpreter::Helpers {

class StepBudget {
public:
#ifdef ORVO_FUZZING
    // Node entries one run may make: a few hundredths of a second under the sanitizers,
    // more than any seed script needs, far less than the fuzzer's hang timeout.
    static constexpr long stepsPerRun = 50000;
    // Bytes one run may allocate in all, freed or not: enough for every seed script, while
    // a text or table that doubles at each step stops within a second or two, and the one
    // step after the check (at most a copy or two of what exists) fits far inside the
    // fuzzer's memory limit.
    static constexpr std::size_t bytesPerRun = std::size_t{16} << 20;

    // Counts one step; true once the run has taken more than stepsPerRun steps or
    // allocated more than bytesPerRun bytes.
    static bool exhausted() { return ++taken > stepsPerRun || allocated > bytesPerRun; }
    // Called for every allocation by the fuzzing harness, which replaces operator new.
    static void allocate(std::size_t bytes) { allocated += bytes; }
    // The regular-expression engine backtracks, so one match can take time exponential
    // in the subject's length and in the repetitions a pattern nests or stacks, all inside
    // one step. That is how such engines work, not a fault, but here it would read as a
    // hang: fuzzing builds refuse subjects and patterns beyond a size where it cannot.
    static bool regexTooCostly(std::string_view subject, const std::string& pattern)
    {
        constexpr std::size_t longestSubject = 8;
        constexpr std::size_t mostRepetitions = 4;
        const auto repetitions = static_cast<std::size_t>(std::count_if(
            pattern.begin(), pattern.end(), [](char c) { return c == '*' || c == '+' || c == '?' || c == '{'; }));
        return subject.size() > longestSubject || repetitions > mostRepetitions;
    }
    // Gives the next run on this thread the whole budget.
    static void reset()
    {
        taken = 0;
        allocated = 0;
    }

private:
    // Per thread: the interpreter starts every run on a thread of its own, so each of its
    // runs starts from 0; a caller that runs scripts on one thread resets it in between.
    static inline thread_local long taken = 0;
    static inline thread_local std::size_t allocated = 0;
#else
    static constexpr bool exhausted() { return false; }
    static constexpr bool regexTooCostly(std::string_view, const std::string&) { return false; }
#endif
};

} // namespace OrvoInterpreter::Helpers
