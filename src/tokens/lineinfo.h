// LineInfo: where in the source a token stands.
#pragma once

#include <memory>
#include <string>

namespace OrvoInterpreter::Tokens {

class LineInfo {
public:
    LineInfo(std::string file, long long lineNumber, long long charNumber);

    const std::string& getFile() const { return file ? *file : noFile; }
    long long getLineNumber() const { return lineNumber; }
    long long getCharNumber() const { return charNumber; }

    void setFile(std::string newFile);
    void setLineNumber(long long newLineNumber);
    void setCharNumber(long long newCharNumber);

private:
    // Scripts name no file in their tokens: an empty pointer costs a quarter of
    // an empty text, in one LineInfo per line of a script.
    static inline const std::string noFile;
    std::unique_ptr<std::string> file;
    // Counted from 1 in script files and from 0 in a text-mode word.
    long long lineNumber;
    long long charNumber;
};

} // namespace OrvoInterpreter::Tokens
