/*
 * Maps token kinds to their symbol texts in one table, filled at construction. Lookups by kind are
 * a single hash find, while lookups by text walk the table. A character is turned into a
 * one-character string, or into the empty one for whitespace, and then compared as text;
 * fastCompare tries a direct character match before that. Kinds such as WORD and TEXT start
 * without an entry, so comparing with them fails until add gives them a text.
 */
#include "tokens/tokenlist.h"

#include <cctype>

namespace OrvoInterpreter::Tokens {

using Types::TokenType;

namespace {

short keyOf(TokenType type) { return static_cast<short>(type); }

// A character compares as the whitespace-delimited word it forms on its own,
// so every whitespace character is the empty word.
std::string characterAsWord(char character) {
    if (std::isspace(static_cast<unsigned char>(character)) != 0) {
        return {};
    }
    return std::string(1, character);
}

} // namespace

TokenList::TokenList() { init(); }

// Assigning the whole map discards whatever add stored, so calling this again restores the
// starting table. No two entries here share a text, which keeps the search by text independent of
// the map's order.
void TokenList::init() {
    symbolTexts = {
        {keyOf(TokenType::CLOSE_BRACKET), ")"},
        {keyOf(TokenType::OPEN_BRACKET), "("},
        {keyOf(TokenType::MUL), "*"},
        {keyOf(TokenType::DIV), "/"},
        {keyOf(TokenType::ADD), "+"},
        {keyOf(TokenType::SUB), "-"},
        {keyOf(TokenType::MOD), "%"},
        {keyOf(TokenType::EQUAL), "="},
        {keyOf(TokenType::IF_EQUAL), "=="},
        {keyOf(TokenType::IF_NOT_EQUAL), "!="},
        {keyOf(TokenType::IF_UNDER), "<"},
        {keyOf(TokenType::IF_UNDER_OR_EQUAL), "<="},
        {keyOf(TokenType::IF_OVER), ">"},
        {keyOf(TokenType::IF_OVER_OR_EQUAL), ">="},
        {keyOf(TokenType::OPEN_CURLY_BRACKET), "{"},
        {keyOf(TokenType::CLOSE_CURLY_BRACKET), "}"},
        {keyOf(TokenType::SEMICOLON), ";"},
        {keyOf(TokenType::COMMA), ","},
        {keyOf(TokenType::SPACE), " "},
        {keyOf(TokenType::TAB), "\t"},
        {keyOf(TokenType::QUOTE), "\""},
        {keyOf(TokenType::IF_AND), "&&"},
        {keyOf(TokenType::IF_OR), "||"},
        {keyOf(TokenType::BITWISE_COMPLEMENT), "~"},
        {keyOf(TokenType::BITWISE_AND), "&"},
        {keyOf(TokenType::BITWISE_OR), "|"},
        {keyOf(TokenType::BITWISE_XOR), "^"},
        {keyOf(TokenType::DOT), "."},
        {keyOf(TokenType::MUL_EQUAL), "*="},
        {keyOf(TokenType::DIV_EQUAL), "/="},
        {keyOf(TokenType::ADD_EQUAL), "+="},
        {keyOf(TokenType::SUB_EQUAL), "-="},
        {keyOf(TokenType::INCREMENT), "++"},
        {keyOf(TokenType::DECREMENT), "--"},
        {keyOf(TokenType::NOT), "!"},
        {keyOf(TokenType::OPEN_SQUARE_BRACKET), "["},
        {keyOf(TokenType::CLOSE_SQUARE_BRACKET), "]"},
    };
}

const std::string& TokenList::get(TokenType type) const {
    // Returned by reference, so the empty text must outlive the call; a plain local string would
    // dangle.
    static const std::string noSymbolText;
    const auto found = symbolTexts.find(keyOf(type));
    return found == symbolTexts.end() ? noSymbolText : found->second;
}

// The map is keyed by kind, so this walks it: "<=" yields IF_UNDER_OR_EQUAL. If add gives two
// kinds the same text, the one the unordered map visits first is returned.
TokenType TokenList::get(const std::string& text) const {
    for (const auto& [key, symbolText] : symbolTexts) {
        if (symbolText == text) {
            return static_cast<TokenType>(key);
        }
    }
    return TokenType::WORD;
}

// A kind without an entry matches nothing, not even an empty text, unlike a comparison with what
// get returns.
bool TokenList::compare(const std::string& text, TokenType type) const {
    const auto found = symbolTexts.find(keyOf(type));
    return found != symbolTexts.end() && found->second == text;
}

// A lone '=' matches EQUAL but not IF_EQUAL, whose text is "=="; two-character operators need the
// string overload.
bool TokenList::compare(char character, TokenType type) const {
    return compare(characterAsWord(character), type);
}

bool TokenList::fastCompare(char character, TokenType type) const {
    switch (type) {
    case TokenType::CLOSE_BRACKET: if (character == ')') return true; break;
    case TokenType::OPEN_BRACKET: if (character == '(') return true; break;
    case TokenType::MUL: if (character == '*') return true; break;
    case TokenType::DIV: if (character == '/') return true; break;
    case TokenType::SUB: if (character == '-') return true; break;
    case TokenType::MOD: if (character == '%') return true; break;
    case TokenType::EQUAL: if (character == '=') return true; break;
    case TokenType::IF_UNDER: if (character == '<') return true; break;
    case TokenType::IF_OVER: if (character == '>') return true; break;
    case TokenType::OPEN_CURLY_BRACKET: if (character == '{') return true; break;
    case TokenType::CLOSE_CURLY_BRACKET: if (character == '}') return true; break;
    case TokenType::SEMICOLON: if (character == ';') return true; break;
    case TokenType::COMMA: if (character == ',') return true; break;
    // A literal may be opened and closed by either quote, though only the
    // double quote is the kind's symbol text.
    case TokenType::QUOTE: if (character == '\'') return true; break;
    case TokenType::DOT: if (character == '.') return true; break;
    case TokenType::NOT: if (character == '!') return true; break;
    case TokenType::ADD: if (character == '+') return true; break;
    case TokenType::BITWISE_AND: if (character == '&') return true; break;
    case TokenType::BITWISE_OR: if (character == '|') return true; break;
    // Blank and tab read as the empty word, so only this shortcut matches them.
    case TokenType::TAB: if (character == '\t') return true; break;
    case TokenType::SPACE: if (character == ' ') return true; break;
    case TokenType::BITWISE_XOR: if (character == '^') return true; break;
    case TokenType::BITWISE_COMPLEMENT: if (character == '~') return true; break;
    case TokenType::OPEN_SQUARE_BRACKET: if (character == '[') return true; break;
    case TokenType::CLOSE_SQUARE_BRACKET: if (character == ']') return true; break;
    default: break;
    }
    // A failed case breaks to here instead of returning false, so the table still decides: '"'
    // against QUOTE misses the single-quote case and matches the stored text. Kinds with no case,
    // such as IF_EQUAL, also end here.
    return compare(character, type);
}

bool TokenList::fastCompare(const std::string& text, TokenType type) const {
    return compare(text, type);
}

bool TokenList::exists(TokenType type) const { return symbolTexts.count(keyOf(type)) != 0; }

bool TokenList::exists(const std::string& text) const {
    for (const auto& entry : symbolTexts) {
        if (entry.second == text) {
            return true;
        }
    }
    return false;
}

// The first text of a kind stays: adding "x" for MUL changes nothing because MUL already has "*",
// while LEFT_SHIFT, which starts without an entry, takes the text given.
void TokenList::add(const std::string& text, TokenType type) {
    if (!exists(type)) {
        symbolTexts.emplace(keyOf(type), text);
    }
}

} // namespace OrvoInterpreter::Tokens
