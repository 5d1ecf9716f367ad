// BufferedTokenManager: the cursor over a source held in memory; the file
// and text managers differ only in how they fill it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "io/fileline.h"
#include "tokens/tokenmanager.h"

namespace OrvoInterpreter::Tokens {

class BufferedTokenManager : public TokenManager {
public:
    std::optional<IO::FileLine> getCurrent() const override;
    std::optional<IO::FileLine> getNext() override;
    std::optional<IO::FileLine> getPrev() override;
    void next() override;
    void prev() override;
    std::optional<IO::FileLine> peak() const override;
    bool isEnd() const override { return cursor == characters.size(); }
    bool isEmpty() const override { return characters.empty(); }

protected:
    BufferedTokenManager() = default;

    void reserve(std::size_t characterCount, std::size_t lineCount)
    {
        characters.reserve(characterCount);
        lineStarts.reserve(lineCount);
    }
    void append(char character, long long lineNumber);

private:
    // Where a stretch of characters on one line begins. Keeping one entry per
    // line instead of a line number per character keeps a big script small.
    struct LineStart {
        std::size_t position;
        long long lineNumber;
    };

    bool startsNextLine(std::size_t position) const {
        return lineIndex + 1 < lineStarts.size() && position >= lineStarts[lineIndex + 1].position;
    }

    std::string characters;
    std::vector<LineStart> lineStarts;
    // From 0 up to characters.size(), the end position.
    std::size_t cursor = 0;
    // The entry of lineStarts whose line holds the cursor.
    std::size_t lineIndex = 0;
};

} // namespace OrvoInterpreter::Tokens
