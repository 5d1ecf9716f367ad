#include "tokens/filetokenmanager.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace OrvoInterpreter::Tokens {

namespace {

// Large enough that a big script is read in few calls, small enough for the stack.
constexpr std::streamsize readChunkSize = 64 * 1024;

} // namespace

FileTokenManager::FileTokenManager(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        return;
    }
    // Only a regular file's size is meaningful; for anything else the buffer just grows.
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    if (!sizeError) {
        reserve(static_cast<std::size_t>(size));
    }

    // Reading in chunks gives the same characters and lines as reading line
    // by line: the line feed only raises the counter.
    long long lineNumber = 1;
    char chunk[readChunkSize];
    while (file.read(chunk, readChunkSize) || file.gcount() > 0) {
        const std::streamsize count = file.gcount();
        for (std::streamsize index = 0; index < count; ++index) {
            const char character = chunk[index];
            if (character == '\n') {
                ++lineNumber;
            } else {
                append(character, lineNumber);
            }
        }
        if (!file) {
            break;
        }
    }
}

} // namespace OrvoInterpreter::Tokens
