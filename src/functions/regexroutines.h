// RegexRoutines: the shared shape of the regular-expression built-ins: their
// texts, the compiled pattern, the engine's errors and the bound that keeps a
// long subject from exhausting the stack.
#pragma once

#include <cstddef>
#include <regex>
#include <string>
#include <string_view>

#include "functions/builtincall.h"
#include "functions/regexcache.h"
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
    static Variables::Result run(BuiltinCall& call, long count, Work&& work)
    {
        if (!call.exactly(count)) {
            return {};
        }
        std::string subjectScratch;
        std::string patternScratch;
        const std::string_view subject = call.value(0)->textView(subjectScratch);
        const std::string_view patternText = call.value(1)->textView(patternScratch);
        const std::string format = count > 2 ? call.value(2)->toString() : std::string();
        try {
            const RegexCache::Entry* compiled = compile(call, patternText);
            if (!compiled) {
                return call.failOther(nestedTooDeeply);
            }
            if (!fitsOnStack(compiled->estimate, subject.size()) ||
                Helpers::StepBudget::regexTooCostly(subject, compiled->text)) {
                return call.failOther(subjectTooLong);
            }
            return work(subject, compiled->pattern, format);
        } catch (const std::regex_error& exception) {
            return call.failOther(exception.what());
        }
    }

private:
    // The pattern from the run's cache, or compiled now and kept; null where the
    // stack left cannot hold its compile; throws the compiler's regex_error for a
    // pattern it refuses.
    static const RegexCache::Entry* compile(const BuiltinCall& call, std::string_view text);

    static constexpr const char* subjectTooLong = "The text is too long to be matched against this pattern.";
    static constexpr const char* nestedTooDeeply = "The pattern nests its groups too deeply to be compiled here.";

    // Whether bytes fit in the stack left below the caller, with room kept for
    // the frames around the engine.
    static bool fits(double bytes);

    // The standard engine matches by recursion, so a long subject against a pattern
    // with an unbounded repetition could exhaust the stack: the estimate of what the
    // match takes must fit in the stack left.
    static bool fitsOnStack(const RegexStackEstimate& estimate, std::size_t subjectLength);
};

} // namespace OrvoInterpreter::Functions
