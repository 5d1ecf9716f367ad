// TokenList: the symbol text of every token kind that has one, and the
// character tests the scanner and parser make against those texts.
#pragma once

#include <string>
#include <unordered_map>

#include "tokens/tokentype.h"

namespace OrvoInterpreter::Tokens {

class TokenList {
public:
    TokenList();

    void init();

    // The empty text for a kind without a symbol text.
    const std::string& get(Types::TokenType type) const;
    // WORD when no kind has this symbol text.
    Types::TokenType get(const std::string& text) const;

    bool compare(const std::string& text, Types::TokenType type) const;
    bool compare(char character, Types::TokenType type) const;
    bool fastCompare(char character, Types::TokenType type) const;
    bool fastCompare(const std::string& text, Types::TokenType type) const;

    bool exists(Types::TokenType type) const;
    bool exists(const std::string& text) const;
    void add(const std::string& text, Types::TokenType type);

private:
    std::unordered_map<short, std::string> symbolTexts;
};

} // namespace OrvoInterpreter::Tokens
