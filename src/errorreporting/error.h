// Error: one recorded failure, printed after the run as a single line.
#pragma once

#include <memory>
#include <string>

#include "errorreporting/errortypes.h"

namespace OrvoInterpreter::Tokens {
class Token;
}

namespace OrvoInterpreter::ErrorReporting {

class Error {
public:
    Error();
    Error(ErrorTypes type, std::string text);
    Error(ErrorTypes type, std::string text, std::shared_ptr<Tokens::Token> token);
    Error(ErrorTypes type, std::string text, std::shared_ptr<Tokens::Token> token, std::string secondText,
          long long characterNumber);

    const std::string& getError() const { return text; }
    void setError(std::string newText);
    ErrorTypes getType() const { return type; }
    const std::shared_ptr<Tokens::Token>& getToken() const { return token; }

    // The printed line: kind, ": ", detail and the token's location.
    std::string getMessage() const;

private:
    std::string text;
    // Kept alive here so that the location can still be printed after the tree is gone.
    std::shared_ptr<Tokens::Token> token;
    std::string secondText;
    ErrorTypes type;
    long long characterNumber;
};

} // namespace OrvoInterpreter::ErrorReporting
