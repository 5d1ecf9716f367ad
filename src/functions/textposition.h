// TextPosition: the conversions between script numbers and the byte counts,
// positions and byte numbers of the text built-ins, and their cuts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace OrvoInterpreter::Variables {
class Variable;
}

namespace OrvoInterpreter::Functions {

class TextPosition {
public:
    TextPosition() = delete;

    // The value's number rounded half away from zero (2.5 gives 3, -0.5 gives -1)
    // and narrowed to 32 bits; NaN, infinities and values outside the range give INT32_MIN.
    // Inline with its common case in front, a whole number that needs no rounding:
    // the text built-ins convert one or two positions on every call.
    static std::int32_t integer(double value)
    {
        if (value >= -2147483648.0 && value <= 2147483647.0) {
            const auto whole = static_cast<std::int32_t>(value);
            if (whole == value) {
                return whole;
            }
        }
        return rounded(value);
    }
    // integer() widened with its sign to the position type of std::string, so that
    // a negative count or position lies beyond the end of every text.
    static std::string::size_type fromNumber(double value)
    {
        // Sign extension first, then the unsigned reinterpretation that the cuts rely on.
        return static_cast<std::string::size_type>(static_cast<std::int64_t>(integer(value)));
    }
    // A found position as a number; not found (npos) is -1.
    static double toNumber(std::string::size_type position);
    // The bytes std::string::substr gives for the same text; a position past the
    // end throws substr's own out_of_range, whose text the built-ins' errors quote.
    static std::string_view cut(std::string_view text, std::string::size_type position,
                                std::string::size_type count);

private:
    static std::int32_t rounded(double value);
};

} // namespace OrvoInterpreter::Functions
