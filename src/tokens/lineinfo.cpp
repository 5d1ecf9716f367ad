#include "tokens/lineinfo.h"

#include <utility>

namespace OrvoInterpreter::Tokens {

LineInfo::LineInfo(std::string file, long long lineNumber, long long charNumber)
    : file(std::move(file)), lineNumber(lineNumber), charNumber(charNumber) {}

void LineInfo::setFile(std::string newFile) { file = std::move(newFile); }

void LineInfo::setLineNumber(long long newLineNumber) { lineNumber = newLineNumber; }

void LineInfo::setCharNumber(long long newCharNumber) { charNumber = newCharNumber; }

} // namespace OrvoInterpreter::Tokens
