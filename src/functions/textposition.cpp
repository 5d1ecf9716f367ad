/*
 * Holds the slower paths of the position conversions, and a cut that returns a view into the
 * caller's text, which must outlive it.
 */
#include "functions/textposition.h"

#include <cmath>
#include <string>

#include "helpers/numberconversion.h"

namespace OrvoInterpreter::Functions {

std::int32_t TextPosition::rounded(double value)
{
    return Helpers::NumberConversion::toInt32(std::round(value));
}

double TextPosition::toNumber(std::string::size_type position)
{
    return position == std::string::npos ? -1.0 : static_cast<double>(position);
}

std::string_view TextPosition::cut(std::string_view text, std::string::size_type position,
                                   std::string::size_type count)
{
    // A position equal to the size is allowed: for "abc", 3 gives an empty view and 4 throws.
    if (position > text.size()) {
        // Throws what substr throws; only a failing cut copies the text.
        static_cast<void>(std::string(text).substr(position, count));
    }
    return text.substr(position, count);
}

} // namespace OrvoInterpreter::Functions
