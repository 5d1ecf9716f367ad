// TokenManager: the scanner's cursor over the characters of one source.
#pragma once

#include <optional>

#include "io/fileline.h"

namespace OrvoInterpreter::Tokens {

// A character is handed out by value; no value means there is no character.
class TokenManager {
public:
    virtual ~TokenManager() = default;

    virtual std::optional<IO::FileLine> getCurrent() const = 0;
    virtual std::optional<IO::FileLine> getNext() = 0;
    virtual std::optional<IO::FileLine> getPrev() = 0;
    virtual void next() = 0;
    virtual void prev() = 0;
    // The character after the cursor, without moving.
    virtual std::optional<IO::FileLine> peak() const = 0;
    virtual bool isEnd() const = 0;
    virtual bool isEmpty() const = 0;
};

} // namespace OrvoInterpreter::Tokens
