// TypeDetector: the one place that decides what counts as an integer, a
// number or a word, so that scanner, parser, values and built-ins agree.
#pragma once

#include <string>
#include <string_view>

#include "variables/vartype.h"

namespace OrvoInterpreter::Helpers {

class TypeDetector {
public:
    TypeDetector() = delete;

    // Digits only: no sign, no dot, not empty.
    static bool isInteger(std::string_view text);
    // Digits with at most one dot (not the dot alone), optionally after one leading sign.
    static bool isNumeric(std::string_view text);
    static bool isWord(std::string_view text) { return !isNumeric(text); }
    // STRING for words, INTEGER for plain digit texts, DOUBLE for every other number.
    static Types::VarType getType(std::string_view text);

    static bool isNumeric(char character) { return character >= '0' && character <= '9'; }
    static bool isInteger(char character) { return isNumeric(character); }
    static bool isWord(char character);
    static bool isChar(std::string_view text) { return text.size() == 1; }
};

} // namespace OrvoInterpreter::Helpers
