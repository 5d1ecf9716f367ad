// FileTokenManager: the characters of a script file, lines counted from 1;
// the line feeds themselves are not kept.
#pragma once

#include <string>

#include "tokens/bufferedtokenmanager.h"

namespace OrvoInterpreter::Tokens {

class FileTokenManager final : public BufferedTokenManager {
public:
    // A file that does not open gives a manager without characters.
    explicit FileTokenManager(const std::string& path);
};

} // namespace OrvoInterpreter::Tokens
