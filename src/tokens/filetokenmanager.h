// FileTokenManager: the characters of a script file, lines counted from 1;
// the line feeds themselves are not kept.
#pragma once

#include <string>
#include <string_view>

#include "tokens/bufferedtokenmanager.h"

namespace OrvoInterpreter::Tokens {

class FileTokenManager final : public BufferedTokenManager {
public:
    // The bytes of a script file already read whole, so that a file that can
    // be read only once (a pipe) is opened and read just once.
    struct Content {
        std::string_view bytes;
    };

    // Reads the file; one that cannot be read gives a manager without characters.
    explicit FileTokenManager(const std::string& path);
    explicit FileTokenManager(Content content);
};

} // namespace OrvoInterpreter::Tokens
