// FileLine: one source character together with the line it stands on.
#pragma once

namespace OrvoInterpreter::IO {

class FileLine {
public:
    FileLine(char content, long long lineNumber) : content(content), lineNumber(lineNumber) {}

    char getContent() const { return content; }
    long long getLineNumber() const { return lineNumber; }

    void setContent(char newContent);
    void setLineNumber(long long newLineNumber);

private:
    char content;
    long long lineNumber;
};

} // namespace OrvoInterpreter::IO
