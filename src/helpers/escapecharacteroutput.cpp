#include "helpers/escapecharacteroutput.h"

namespace OrvoInterpreter::Helpers {

std::string EscapeCharacterOutput::output(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        // The scanner drops a backslash and takes the next byte literally; either
        // quote would end the literal.
        if (character == '"' || character == '\'' || character == '\\') {
            escaped += '\\';
        }
        escaped += character;
    }
    return escaped;
}

std::string EscapeCharacterOutput::output(char character)
{
    if (character == '"') {
        return "\\\"";
    }
    return std::string(1, character);
}

} // namespace OrvoInterpreter::Helpers
