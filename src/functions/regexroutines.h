// RegexRoutines: the shared shape of the regular-expression built-ins: their
// texts, the compiled pattern, the engine's errors and the bound that keeps a
// long subject from exhausting the stack.
#pragma once

#include <cstddef>
#include <regex>
#include <string>

#include "functions/builtincall.h"
#include "functions/regexstackestimate.h"
#include "helpers/stepbudget.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

class RegexRoutines {
public:
    RegexRoutines() = delete;

    // Exactly count arguments (subject, pattern and, for count 3, the format),
    // taken as their text forms; the pattern is compiled with the ECMAScript
    // grammar and work(subject, pattern, format) runs under a handler for the
    // engine's errors only, which records "'<own name>' :<what>".
    template <typename Work>
    static BuiltinCall::VariablePointer run(BuiltinCall& call, long count, Work&& work)
    {
        if (!call.exactly(count)) {
            return {};
        }
        const std::string subject = call.value(0)->toString();
        const std::string patternText = call.value(1)->toString();
        const std::string format = count > 2 ? call.value(2)->toString() : std::string();
        try {
            const RegexStackEstimate estimate(patternText);
            const std::regex pattern(patternText, std::regex::ECMAScript);
            if (!fitsOnStack(estimate, subject.size()) || Helpers::StepBudget::regexTooCostly(subject, patternText)) {
                return call.failOther(subjectTooLong);
            }
            return work(subject, pattern, format);
        } catch (const std::regex_error& exception) {
            return call.failOther(exception.what());
        }
    }

private:
    static constexpr const char* subjectTooLong = "The text is too long to be matched against this pattern.";

    // The standard engine matches by recursion, so a long subject against a pattern
    // with an unbounded repetition could exhaust the stack: the estimate of what the
    // match takes must fit in the stack left.
    static bool fitsOnStack(const RegexStackEstimate& estimate, std::size_t subjectLength);
};

} // namespace OrvoInterpreter::Functions
