// VarType: the kinds of value; the numbers name kinds in error messages.
#pragma once

namespace OrvoInterpreter::Types {

enum class VarType : int {
    INTEGER = 0,
    DOUBLE = 1,
    STRING = 2,
    ARRAY = 3,
    NONE = 4,
    JSON = 5,
};

} // namespace OrvoInterpreter::Types
