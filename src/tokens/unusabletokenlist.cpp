#include "tokens/unusabletokenlist.h"

#include <algorithm>
#include <cctype>

namespace OrvoInterpreter::Tokens {

using Types::TokenType;

UnusableTokenList::UnusableTokenList() : tokenList(std::make_shared<TokenList>()) {
    init();
    fillCharacterTable();
}

void UnusableTokenList::init() {
    nonWordKinds.clear();
    // Blank, tab and RIGHT_SHIFT are deliberately not members.
    for (int kind = 0; kind <= 17; ++kind) {
        nonWordKinds.push_back(static_cast<TokenType>(kind));
    }
    for (int kind = 23; kind <= 38; ++kind) {
        nonWordKinds.push_back(static_cast<TokenType>(kind));
    }
    nonWordKinds.push_back(TokenType::OPEN_SQUARE_BRACKET);
    nonWordKinds.push_back(TokenType::CLOSE_SQUARE_BRACKET);
}

bool UnusableTokenList::tokenExists(TokenType type) const {
    return std::find(nonWordKinds.begin(), nonWordKinds.end(), type) != nonWordKinds.end();
}

bool UnusableTokenList::fastTokenExists(TokenType type) const {
    const int kind = static_cast<int>(type);
    if ((kind >= 0 && kind <= 17) || (kind >= 23 && kind <= 38) || kind == 40 || kind == 41) {
        return true;
    }
    return tokenExists(type);
}

bool UnusableTokenList::exists(const std::string& text) const {
    // Every symbol text counts, the blank's and the tab's included, although
    // their kinds are not members.
    if (tokenList->exists(text)) {
        return true;
    }
    return tokenExists(tokenList->get(text));
}

void UnusableTokenList::add(TokenType type) {
    if (!tokenExists(type)) {
        nonWordKinds.push_back(type);
        fillCharacterTable();
    }
}

bool UnusableTokenList::existsUncached(char character) const {
    switch (character) {
    case ')': case '(': case '*': case '/': case '-': case '%': case '=': case '<':
    case '>': case '{': case '}': case ';': case ',': case '\'': case '.': case '!':
    case '+': case '&': case '|': case ' ': case '^': case '~': case '[': case ']':
        return true;
    default:
        break;
    }
    // On its own a whitespace character is the empty word, which is no symbol
    // text: so the tab and the line breaks are not word ends here.
    if (std::isspace(static_cast<unsigned char>(character)) != 0) {
        return exists(std::string());
    }
    return exists(std::string(1, character));
}

void UnusableTokenList::fillCharacterTable() {
    for (int byte = 0; byte < 256; ++byte) {
        nonWordCharacters[byte] = existsUncached(static_cast<char>(byte));
    }
}

} // namespace OrvoInterpreter::Tokens
