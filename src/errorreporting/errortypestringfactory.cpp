#include "errorreporting/errortypestringfactory.h"

namespace OrvoInterpreter::ErrorReporting {

std::string ErrorTypeStringFactory::createErrorString(ErrorTypes type) const
{
    switch (type) {
    case ErrorTypes::ERROR:
        return "ERROR";
    case ErrorTypes::WARNING:
        return "WARNING";
    case ErrorTypes::INFO:
        return "INFO";
    case ErrorTypes::FUNCTION_ERROR:
        return "FUNCTION_ERROR";
    case ErrorTypes::PARSER_ERROR:
        return "PARSER_ERROR";
    case ErrorTypes::STATEMENT_ERROR:
        return "STATEMENT_ERROR";
    case ErrorTypes::RUNTIME_ERROR:
        return "RUNTIME_ERROR";
    }
    return "UNKNOWN ERROR";
}

} // namespace OrvoInterpreter::ErrorReporting
