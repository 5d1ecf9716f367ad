/*
 * Stores a token's position, keeping the file name on the heap only when there is one.
 */
#include "tokens/lineinfo.h"

#include <utility>

namespace OrvoInterpreter::Tokens {

LineInfo::LineInfo(std::string file, long long lineNumber, long long charNumber)
    : lineNumber(lineNumber), charNumber(charNumber) {
    setFile(std::move(file));
}

void LineInfo::setFile(std::string newFile) {
    // A null pointer stands for no name, and getFile then returns the shared empty string.
    if (newFile.empty()) {
        file.reset();
    } else {
        file = std::make_unique<std::string>(std::move(newFile));
    }
}

void LineInfo::setLineNumber(long long newLineNumber) { lineNumber = newLineNumber; }

void LineInfo::setCharNumber(long long newCharNumber) { charNumber = newCharNumber; }

} // namespace OrvoInterpreter::Tokens
