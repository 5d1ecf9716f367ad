// MathsRoutines: the shared shape of the maths built-ins, which differ only in
// the routine of the maths library they apply, so each class names its routine.
#pragma once

#include "functions/builtincall.h"

namespace OrvoInterpreter::Functions {

class MathsRoutines {
public:
    using UnaryRoutine = double (*)(double);
    using BinaryRoutine = double (*)(double, double);
    // Whether a candidate replaces the running extreme.
    using Replaces = bool (*)(double candidate, double extreme);

    MathsRoutines() = delete;

    // Exactly one argument; the routine of its number, under the exception handler.
    static Variables::Result unary(BuiltinCall& call, UnaryRoutine routine);
    // Exactly two arguments, both evaluated before either is converted.
    static Variables::Result binary(BuiltinCall& call, BinaryRoutine routine);
    // Two or more arguments: missing nodes are passed over, the first argument
    // without a value ends the call, and a NaN never replaces the extreme.
    static Variables::Result extreme(BuiltinCall& call, double start, Replaces replaces);
};

} // namespace OrvoInterpreter::Functions
