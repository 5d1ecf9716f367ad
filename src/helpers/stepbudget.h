// StepBudget: bounds the work of one run in fuzzing builds, so that an endless loop or an
// exponential recursion ends the run with an error line instead of reading as a hang. In
// every other build it is a constant "not exhausted" that the compiler removes.
#pragma once

namespace OrvoInterpreter::Helpers {

class StepBudget {
public:
#ifdef ORVO_FUZZING
    // Node entries one run may make: a few hundredths of a second under the sanitizers,
    // far more than any seed script needs, far less than the fuzzer's hang timeout.
    static constexpr long stepsPerRun = 200000;

    // Counts one step; true once the run has taken more than stepsPerRun.
    static bool exhausted() { return ++taken > stepsPerRun; }

private:
    // Per thread, hence per run: the interpreter runs every script on a thread of its own.
    static inline thread_local long taken = 0;
#else
    static constexpr bool exhausted() { return false; }
#endif
};

} // namespace OrvoInterpreter::Helpers
