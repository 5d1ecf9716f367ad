// TimeRoutines: what the time and date built-ins share: writing a time as
// local calendar time, the date family's narrowing, and the errors that name
// an argument node instead of the function.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "functions/builtincall.h"

namespace OrvoInterpreter::Functions {

class TimeRoutines {
public:
    // How the date family narrows a number to a time within the 32-bit range.
    enum class Narrowing {
        // Through 64 bits, keeping the low 32: 2^32 + 5 gives 5.
        lowBits,
        // Straight to 32 bits: a value that does not fit gives -2^31.
        saturating,
    };

    TimeRoutines() = delete;

    // The local calendar time of seconds written with a strftime format; when
    // no calendar time can be formed, "Could not parse time in '<own name>'".
    static BuiltinCall::VariablePointer format(const BuiltinCall& call, std::int64_t seconds,
                                               const std::string& format);
    // The date family: exactly one argument, whose number is narrowed and
    // written with format, under the exception handler.
    static BuiltinCall::VariablePointer dateField(BuiltinCall& call, const char* format, Narrowing narrowing);
    // The first argument's value. A missing node records "Invalid argument in
    // '<own name>'", an empty value the same naming the node; both give empty.
    static BuiltinCall::VariablePointer firstArgument(const BuiltinCall& call);
    // "Invalid argument in '<name of the node at index>'", RUNTIME_ERROR.
    static BuiltinCall::VariablePointer failNamingNode(const BuiltinCall& call, std::size_t index);
};

} // namespace OrvoInterpreter::Functions
