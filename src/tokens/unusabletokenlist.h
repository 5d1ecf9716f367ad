// UnusableTokenList: the token kinds, and through them the characters, that
// can never be part of a word.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tokens/tokenlist.h"
#include "tokens/tokentype.h"

namespace OrvoInterpreter::Tokens {

class UnusableTokenList {
public:
    UnusableTokenList();

    void init();

    bool tokenExists(Types::TokenType type) const;
    bool fastTokenExists(Types::TokenType type) const;
    bool exists(const std::string& text) const;
    // The scanner asks this for every source character, so it is answered from a table.
    bool exists(char character) const { return nonWordCharacters[static_cast<unsigned char>(character)]; }
    void add(Types::TokenType type);

private:
    bool existsUncached(char character) const;
    void fillCharacterTable();

    std::vector<Types::TokenType> nonWordKinds;
    std::shared_ptr<TokenList> tokenList;
    std::array<bool, 256> nonWordCharacters{};
};

} // namespace OrvoInterpreter::Tokens
