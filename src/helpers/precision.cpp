#include "helpers/precision.h"

#include <cmath>

namespace OrvoInterpreter::Helpers {

namespace {

// Numbers this close to an integer print as that integer.
constexpr double integerTolerance = 1e-9;
// 2^53 - 1: the largest integer below which every integer is exact in a double.
constexpr std::int64_t maximumSafeInteger = 9007199254740991;

} // namespace

Types::VarType Precision::getType(double value)
{
    // What fmod(value, 1.0) == 0 says, without the call: finite and whole.
    if (std::isfinite(value) && std::trunc(value) == value) {
        return Types::VarType::INTEGER;
    }
    // NaN and infinities fail this comparison as well.
    if (std::fabs(value - std::round(value)) < integerTolerance) {
        return Types::VarType::INTEGER;
    }
    return Types::VarType::DOUBLE;
}

bool Precision::isSafeInteger(double value)
{
    return value >= -static_cast<double>(maximumSafeInteger) && value <= static_cast<double>(maximumSafeInteger);
}

bool Precision::isSafeInteger(std::int64_t value)
{
    return value >= -maximumSafeInteger && value <= maximumSafeInteger;
}

} // namespace OrvoInterpreter::Helpers
