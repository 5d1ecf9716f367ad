// Scanner: turns the characters of one source into the token vector that
// the parser reads, in a single pass with one character of lookahead.
#pragma once

#include <array>
#include <cstddef>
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
    // The same scan in parts, for a reader that takes the tokens as they come:
    // after begin, each scanSome goes on until at least count more tokens are
    // made or the source ends, and hands them over; the empty vector once the
    // source is used up.
    void begin();
    std::vector<std::shared_ptr<Token>> scanSome(TokenManager& manager, std::size_t count);

    bool isAllowedCharacter(char character) const;

    // An operator token's content is its kind's symbol text.
    void AddToken(Types::TokenType type, std::shared_ptr<LineInfo> lineInfo);
    void AddToken(std::string text, Types::TokenType type, std::shared_ptr<LineInfo> lineInfo);

private:
    enum class CharacterClass : unsigned char { Blank, Tab, Word, Symbol };

    CharacterClass classify(char character) const {
        return characterClasses[static_cast<unsigned char>(character)];
    }
    // Scans the character at the cursor and moves past it; false, with the
    // last word flushed, once the scan is over.
    bool step(TokenManager& manager);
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
    // The line of the character being scanned, and whether the scan is over.
    long long stepLine = 0;
    bool finished = false;
    std::array<CharacterClass, 256> characterClasses{};
};

} // namespace OrvoInterpreter::Tokens
