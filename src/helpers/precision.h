// Precision: whether a number lies close enough to an integer to print as one.
#pragma once

#include <cstdint>

#include "variables/vartype.h"

namespace OrvoInterpreter::Helpers {

class Precision {
public:
    Precision() = default;

    // INTEGER within 1e-9 of an integer (exclusive), DOUBLE otherwise, also for NaN and infinities.
    static Types::VarType getType(double value);
    // Within plus or minus 2^53 - 1, bounds included.
    static bool isSafeInteger(double value);
    static bool isSafeInteger(std::int64_t value);
};

} // namespace OrvoInterpreter::Helpers
