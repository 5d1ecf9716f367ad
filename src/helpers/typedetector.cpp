/*
 * Classifies text by scanning its characters, without converting it to a number or consulting the
 * locale for digits. The text forms of isNumeric and getType rest on one scan for digits and a
 * single dot, and whatever fails it is a word.
 */
#include "helpers/typedetector.h"

#include <cctype>

namespace OrvoInterpreter::Helpers {

namespace {

// Digits and dots, at most one dot, and not the dot alone.
bool isUnsignedNumeric(std::string_view text, std::size_t start)
{
    // start must not exceed text.size(), or this unsigned subtraction wraps; isNumeric passes 1
    // only for non-empty text. A lone "+" leaves length 0 and is rejected.
    const std::size_t length = text.size() - start;
    if (length == 0 || (length == 1 && text[start] == '.')) {
        return false;
    }
    bool seenDot = false;
    for (std::size_t index = start; index < text.size(); ++index) {
        const char character = text[index];
        if (character == '.') {
            if (seenDot) {
                return false;
            }
            seenDot = true;
        } else if (!TypeDetector::isNumeric(character)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool TypeDetector::isInteger(std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    for (const char character : text) {
        if (!isInteger(character)) {
            return false;
        }
    }
    return true;
}

bool TypeDetector::isNumeric(std::string_view text)
{
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        return isUnsignedNumeric(text, 1);
    }
    return isUnsignedNumeric(text, 0);
}

Types::VarType TypeDetector::getType(std::string_view text)
{
    if (isWord(text)) {
        return Types::VarType::STRING;
    }
    // Only numeric text gets here, so a failed digit check means a sign or a dot: "42" is INTEGER,
    // while "-42" and "42." are DOUBLE.
    return isInteger(text) ? Types::VarType::INTEGER : Types::VarType::DOUBLE;
}

bool TypeDetector::isWord(char character)
{
    // A character read as a whitespace-delimited word: whitespace reads as the empty word.
    if (character == '\0' || std::isspace(static_cast<unsigned char>(character))) {
        return true;
    }
    return isWord(std::string_view(&character, 1));
}

} // namespace OrvoInterpreter::Helpers
