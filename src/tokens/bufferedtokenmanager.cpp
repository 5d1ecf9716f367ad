/*
 * Moves a cursor over characters held in memory and reports each with its line number. Appending
 * records where each line starts; afterwards the cursor and lineIndex move in step, so no lookup
 * has to search the line starts.
 */
#include "tokens/bufferedtokenmanager.h"

namespace OrvoInterpreter::Tokens {

void BufferedTokenManager::append(char character, long long lineNumber) {
    if (lineStarts.empty() || lineStarts.back().lineNumber != lineNumber) {
        lineStarts.push_back({characters.size(), lineNumber});
    }
    characters.push_back(character);
}

std::optional<IO::FileLine> BufferedTokenManager::getCurrent() const {
    if (isEnd()) {
        return std::nullopt;
    }
    return IO::FileLine(characters[cursor], lineStarts[lineIndex].lineNumber);
}

std::optional<IO::FileLine> BufferedTokenManager::getNext() {
    next();
    return getCurrent();
}

std::optional<IO::FileLine> BufferedTokenManager::getPrev() {
    // The end position is final: stepping back from it is refused too.
    if (cursor == 0 || isEnd()) {
        return std::nullopt;
    }
    prev();
    return getCurrent();
}

void BufferedTokenManager::next() {
    if (isEnd()) {
        return;
    }
    ++cursor;
    // Every entry holds at least one character, so one step crosses at most one line start.
    if (startsNextLine(cursor)) {
        ++lineIndex;
    }
}

void BufferedTokenManager::prev() {
    if (cursor == 0 || isEnd()) {
        return;
    }
    --cursor;
    // With those entries, moving from position 2 to 1 falls below 2, so lineIndex returns to 0.
    if (cursor < lineStarts[lineIndex].position) {
        --lineIndex;
    }
}

std::optional<IO::FileLine> BufferedTokenManager::peak() const {
    const std::size_t position = cursor + 1;
    if (position >= characters.size()) {
        return std::nullopt;
    }
    const std::size_t line = startsNextLine(position) ? lineIndex + 1 : lineIndex;
    return IO::FileLine(characters[position], lineStarts[line].lineNumber);
}

} // namespace OrvoInterpreter::Tokens
