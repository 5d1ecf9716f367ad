// VariableStringFactory: the text of a value kind, used in error messages.
#pragma once

#include <string>

#include "variables/vartype.h"

namespace OrvoInterpreter::Variables {

class VariableStringFactory {
public:
    // The empty text for a number outside the enumeration.
    std::string toString(Types::VarType type) const;
};

} // namespace OrvoInterpreter::Variables
