// ErrorTypeStringFactory: the printed text of each error kind.
#pragma once

#include <string>

#include "errorreporting/errortypes.h"

namespace OrvoInterpreter::ErrorReporting {

class ErrorTypeStringFactory {
public:
    std::string createErrorString(ErrorTypes type) const;
};

} // namespace OrvoInterpreter::ErrorReporting
