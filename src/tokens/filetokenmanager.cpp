#include "tokens/filetokenmanager.h"

#include "io/io.h"

namespace OrvoInterpreter::Tokens {

FileTokenManager::FileTokenManager(const std::string& path) : FileTokenManager(Content{IO::IO::read(path)}) {}

// The line feed only raises the counter.
FileTokenManager::FileTokenManager(Content content) {
    reserve(content.bytes.size());
    long long lineNumber = 1;
    for (const char character : content.bytes) {
        if (character == '\n') {
            ++lineNumber;
        } else {
            append(character, lineNumber);
        }
    }
}

} // namespace OrvoInterpreter::Tokens
