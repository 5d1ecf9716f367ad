// NumberConversion: double-to-integer conversions that are never undefined
// behaviour; a value that does not fit gives the type's minimum.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace OrvoInterpreter::Helpers {

class NumberConversion {
public:
    // Truncates toward zero; NaN, infinities and values outside the range give INT64_MIN.
    static std::int64_t toInt64(double value)
    {
        // 2^63 is exact as a double; every double below it truncates into range.
        constexpr double limit = 9223372036854775808.0;
        if (value >= -limit && value < limit) {
            return static_cast<std::int64_t>(value);
        }
        return std::numeric_limits<std::int64_t>::min();
    }

    // Truncates toward zero; NaN, infinities and values outside the range give INT32_MIN.
    static std::int32_t toInt32(double value)
    {
        // Bounds are exclusive so that e.g. -2147483648.5 still truncates into range.
        if (value > -2147483649.0 && value < 2147483648.0) {
            return static_cast<std::int32_t>(value);
        }
        return std::numeric_limits<std::int32_t>::min();
    }

    // Values outside the 32-bit range give INT32_MIN. A template so that any
    // integer argument matches exactly instead of being ambiguous with double.
    template <std::integral Integer>
    static std::int32_t toInt32(Integer value)
    {
        if (std::in_range<std::int32_t>(value)) {
            return static_cast<std::int32_t>(value);
        }
        return std::numeric_limits<std::int32_t>::min();
    }
};

} // namespace OrvoInterpreter::Helpers
