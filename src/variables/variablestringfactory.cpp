/*
 * Maps a value kind to its lower-case word through a switch that keeps no state.
 */
#include "variables/variablestringfactory.h"

namespace OrvoInterpreter::Variables {

std::string VariableStringFactory::toString(Types::VarType type) const
{
    switch (type) {
    case Types::VarType::INTEGER:
        return "integer";
    case Types::VarType::DOUBLE:
        return "double";
    case Types::VarType::STRING:
        return "string";
    case Types::VarType::ARRAY:
        return "array";
    case Types::VarType::NONE:
        return "none";
    case Types::VarType::JSON:
        return "json";
    }
    // Reached only by a number cast to the enumeration without an enumerator, such as 6 or -1.
    return "";
}

} // namespace OrvoInterpreter::Variables
