/*
 * Pairs a function name with its line information and turns the two into one text for an error
 * trace.
 */
#include "errorreporting/stacktrace.h"

#include <utility>

#include "errorreporting/locationtext.h"
#include "tokens/lineinfo.h"

namespace OrvoInterpreter::ErrorReporting {

StackTrace::StackTrace(std::string functionName, std::shared_ptr<Tokens::LineInfo> lineInfo)
    : functionName(std::move(functionName)), lineInfo(std::move(lineInfo))
{
}

void StackTrace::setFunctionName(std::string newFunctionName)
{
    functionName = std::move(newFunctionName);
}

void StackTrace::setLineInfo(std::shared_ptr<Tokens::LineInfo> newLineInfo)
{
    lineInfo = std::move(newLineInfo);
}

std::string StackTrace::toString() const
{
    std::string text = functionName;
    // Appends to the local copy, so the stored name stays unchanged and repeated calls do not pile
    // up locations.
    LocationText::append(text, lineInfo.get());
    return text;
}

} // namespace OrvoInterpreter::ErrorReporting
