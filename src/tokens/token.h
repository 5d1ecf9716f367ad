// Token: one scanned unit of source with its kind and location.
#pragma once

#include <memory>
#include <string>

#include "tokens/lineinfo.h"
#include "tokens/tokentype.h"

namespace OrvoInterpreter::Tokens {

// Holds a unit's text, its kind and a shared pointer to its line information. The text has no
// setter, while kind and location can be replaced later; the getters for text and location return
// references that live only as long as the token.
class Token {
public:
    Token(std::string content, std::shared_ptr<LineInfo> lineInfo);
    Token(std::string content, Types::TokenType type, std::shared_ptr<LineInfo> lineInfo);

    const std::string& getContent() const { return content; }
    Types::TokenType getType() const { return type; }
    const std::shared_ptr<LineInfo>& getLineInfo() const { return lineInfo; }

    void setType(Types::TokenType newType);
    void setLineInfo(std::shared_ptr<LineInfo> newLineInfo);

private:
    std::string content;
    Types::TokenType type;
    std::shared_ptr<LineInfo> lineInfo;
};

} // namespace OrvoInterpreter::Tokens
