// LocationText: the location suffix shared by error lines and stack-trace lines.
#pragma once

#include <string>

#include "tokens/lineinfo.h"

namespace OrvoInterpreter::ErrorReporting {

class LocationText {
public:
    // Nothing for a missing LineInfo; a negative line and a character number of 0 or less print nothing.
    static void append(std::string& text, const Tokens::LineInfo* lineInfo)
    {
        if (lineInfo == nullptr) {
            return;
        }
        if (lineInfo->getLineNumber() >= 0) {
            text += " at line number ";
            text += std::to_string(lineInfo->getLineNumber());
        }
        if (lineInfo->getCharNumber() > 0) {
            text += " on character";
            text += std::to_string(lineInfo->getCharNumber());
        }
    }
};

} // namespace OrvoInterpreter::ErrorReporting
