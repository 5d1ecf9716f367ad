// EscapeCharacterOutput: writes a literal's text for the formatter so that
// the scanner reads it back unchanged.
#pragma once

#include <string>

namespace OrvoInterpreter::Helpers {

class EscapeCharacterOutput {
public:
    EscapeCharacterOutput() = default;

    // A backslash goes before each quote, single or double, and each backslash.
    static std::string output(const std::string& text);
    // Only the double quote is escaped in this form.
    static std::string output(char character);
};

} // namespace OrvoInterpreter::Helpers
