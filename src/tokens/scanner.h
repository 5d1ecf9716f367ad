// Scanner: turns the characters of one source into the token vector that
// the parser reads, in a single pass with one character of lookahead.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tokens/token.h"
#include "tokens/tokenlist.h"
#include "tokens/tokenmanager.h"
#include "tokens/tokentype.h"
#include "tokens/unusabletokenlist.h"

namespace OrvoInterpreter::Tokens {

class Scanner {
public:
    Scanner();

    // Records no errors: what cannot be used is dropped.
    std::vector<std::shared_ptr<Token>> tokenize(const std::shared_ptr<TokenManager>& manager);

    bool isAllowedCharacter(char character) const;

    // An operator token's content is its kind's symbol text.
    void AddToken(Types::TokenType type, std::shared_ptr<LineInfo> lineInfo);
    void AddToken(std::string text, Types::TokenType type, std::shared_ptr<LineInfo> lineInfo);

private:
    enum class CharacterClass : unsigned char { Blank, Tab, Word, Symbol };

    CharacterClass classify(char character) const {
        return characterClasses[static_cast<unsigned char>(character)];
    }
    std::shared_ptr<LineInfo> lineInfoAt(long long lineNumber);
    void flushWord(long long lineNumber);
    // Returns false when the source ended inside the literal.
    bool readText(TokenManager& manager, long long lineNumber);
    void dispatch(TokenManager& manager, char character, long long lineNumber);
    void skipBlockComment(TokenManager& manager);
    // No kind for a dropped character or a comment.
    std::optional<Types::TokenType> operatorKind(TokenManager& manager, char character);
    static bool isNext(const TokenManager& manager, char expected);
    static bool consumeIfNext(TokenManager& manager, char expected);

    std::shared_ptr<UnusableTokenList> unusableTokenList;
    std::shared_ptr<TokenList> tokenList;
    std::vector<std::shared_ptr<Token>> tokens;
    std::string buffer;
    std::shared_ptr<LineInfo> lastLineInfo;
    std::array<CharacterClass, 256> characterClasses{};
};

} // namespace OrvoInterpreter::Tokens
