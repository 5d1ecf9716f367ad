/*
 * Builds and updates tokens; the shorter constructor delegates to the longer one, so a token made
 * without a kind is a WORD, and strings and pointers are moved into place.
 */
#include "tokens/token.h"

#include <utility>

namespace OrvoInterpreter::Tokens {

Token::Token(std::string content, std::shared_ptr<LineInfo> lineInfo)
    : Token(std::move(content), Types::TokenType::WORD, std::move(lineInfo)) {}

Token::Token(std::string content, Types::TokenType type, std::shared_ptr<LineInfo> lineInfo)
    : content(std::move(content)), type(type), lineInfo(std::move(lineInfo)) {}

void Token::setType(Types::TokenType newType) { type = newType; }

void Token::setLineInfo(std::shared_ptr<LineInfo> newLineInfo) { lineInfo = std::move(newLineInfo); }

} // namespace OrvoInterpreter::Tokens
