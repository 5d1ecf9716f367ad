/*
 * Fills the inherited buffer from a whole script, numbering lines as it goes.
 */
#include "tokens/filetokenmanager.h"

#include <algorithm>

#include "io/io.h"

namespace OrvoInterpreter::Tokens {

FileTokenManager::FileTokenManager(const std::string& path) : FileTokenManager(Content{IO::IO::read(path)}) {}

// The line feed only raises the counter.
FileTokenManager::FileTokenManager(Content content) {
    // One more than the line feeds, for the last line; "a\n\nb" reserves three entries but uses
    // two, since the empty line appends nothing.
    reserve(content.bytes.size(), static_cast<std::size_t>(std::count(content.bytes.begin(), content.bytes.end(), '\n')) + 1);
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
