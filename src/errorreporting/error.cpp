#include "errorreporting/error.h"

#include <utility>

#include "errorreporting/errortypestringfactory.h"
#include "errorreporting/locationtext.h"
#include "tokens/token.h"

namespace OrvoInterpreter::ErrorReporting {

namespace {

long long characterNumberOf(const std::shared_ptr<Tokens::Token>& token)
{
    if (token == nullptr || token->getLineInfo() == nullptr) {
        return 0;
    }
    return token->getLineInfo()->getCharNumber();
}

} // namespace

Error::Error() : type(ErrorTypes::INFO), characterNumber(0) {}

Error::Error(ErrorTypes type, std::string text) : text(std::move(text)), type(type), characterNumber(0) {}

Error::Error(ErrorTypes type, std::string text, std::shared_ptr<Tokens::Token> token)
    : text(std::move(text)), token(std::move(token)), type(type), characterNumber(characterNumberOf(this->token))
{
}

Error::Error(ErrorTypes type, std::string text, std::shared_ptr<Tokens::Token> token, std::string secondText,
             long long characterNumber)
    : text(std::move(text)),
      token(std::move(token)),
      secondText(std::move(secondText)),
      type(type),
      characterNumber(characterNumber)
{
}

void Error::setError(std::string newText)
{
    text = std::move(newText);
}

std::string Error::getMessage() const
{
    std::string message = ErrorTypeStringFactory().createErrorString(type);
    // The separator stands even when the detail is empty.
    message += ": ";
    message += text;
    // The LineInfo's own character number is printed, not the copy taken at construction.
    LocationText::append(message, token == nullptr ? nullptr : token->getLineInfo().get());
    return message;
}

} // namespace OrvoInterpreter::ErrorReporting
