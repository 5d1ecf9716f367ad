// TextTokenManager: the characters of a text (a text-mode word), lines
// counted from 0; a line feed is kept and belongs to the line it begins.
#pragma once

#include <string>

#include "tokens/bufferedtokenmanager.h"

namespace OrvoInterpreter::Tokens {

class TextTokenManager final : public BufferedTokenManager {
public:
    explicit TextTokenManager(const std::string& text);
};

} // namespace OrvoInterpreter::Tokens
