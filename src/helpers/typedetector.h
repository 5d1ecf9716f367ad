// TypeDetector: the one place that decides what counts as an integer, a
// number or a word, so that scanner, parser, values and built-ins agree.
#pragma once

#include <string>

#include "variables/vartype.h"

namespace OrvoInterpreter::Helpers {

class TypeDetector {
public:
    TypeDetector() = delete;

    // Digits only: no sign, no dot, not empty.
    static bool isInteger(const std::string& text);
    // Digits with at most one dot (not the dot alone), optionally after one leading sign.
    static bool isNumeric(const std::string& text);
    static bool isWord(const std::string& text) { return !isNumeric(text); }
    // STRING for words, INTEGER for plain digit texts, DOUBLE for every other number.
    static Types::VarType getType(const std::string& text);

    static bool isNumeric(char character) { return character >= '0' && character <= '9'; }
    static bool isInteger(char character) { return isNumeric(character); }
    static bool isWord(char character);
    static bool isChar(const std::string& text) { return text.size() == 1; }
};

} // namespace OrvoInterpreter::Helpers
