// ErrorTypes: the kinds of recorded failure; the numbers are printed as
// texts by ErrorTypeStringFactory, any other number as "UNKNOWN ERROR".
#pragma once

enum class ErrorTypes : int {
    ERROR = 0,
    WARNING = 1,
    INFO = 2,
    FUNCTION_ERROR = 3,
    PARSER_ERROR = 4,
    STATEMENT_ERROR = 5,
    RUNTIME_ERROR = 6,
};
