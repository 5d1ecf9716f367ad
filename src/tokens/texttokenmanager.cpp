/*
 * Fills the inherited buffer from a string, stamping each character with its line number: "a\nb"
 * gives 0, 1, 1.
 */
#include "tokens/texttokenmanager.h"

namespace OrvoInterpreter::Tokens {

TextTokenManager::TextTokenManager(const std::string& text) {
    reserve(text.size(), 1);
    long long lineNumber = 0;
    for (const char character : text) {
        if (character == '\n') {
            ++lineNumber;
        }
        append(character, lineNumber);
    }
}

} // namespace OrvoInterpreter::Tokens
