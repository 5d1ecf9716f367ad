// StackTrace: one entry pushed while an error unwinds out of a user-defined call.
#pragma once

#include <memory>
#include <string>

namespace OrvoInterpreter::Tokens {
class LineInfo;
}

namespace OrvoInterpreter::ErrorReporting {

class StackTrace {
public:
    StackTrace(std::string functionName, std::shared_ptr<Tokens::LineInfo> lineInfo);

    const std::string& getFunctionName() const { return functionName; }
    void setFunctionName(std::string newFunctionName);
    const std::shared_ptr<Tokens::LineInfo>& getLineInfo() const { return lineInfo; }
    void setLineInfo(std::shared_ptr<Tokens::LineInfo> newLineInfo);

    std::string toString() const;

private:
    std::string functionName;
    std::shared_ptr<Tokens::LineInfo> lineInfo;
};

} // namespace OrvoInterpreter::ErrorReporting
