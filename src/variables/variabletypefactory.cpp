// VariableTypeFactory: fresh values by kind.
#include "variables/variabletypefactory.h"

#include <utility>

#include "variables/doublevariable.h"
#include "variables/stringvariable.h"

namespace OrvoInterpreter::Variables {

VariableTypeFactory::VariableTypeFactory(std::shared_ptr<Passable> passable) : passable(std::move(passable)) {}

std::shared_ptr<Variable> VariableTypeFactory::newVariable(Types::VarType type) const
{
    switch (type) {
    case Types::VarType::INTEGER:
    // Both number kinds share one class, so a request for INTEGER also gives a DoubleVariable.
    case Types::VarType::DOUBLE:
        return DoubleVariable::create(passable, 0.0);
    case Types::VarType::STRING:
        return std::make_shared<StringVariable>(passable);
    // ARRAY, NONE and JSON end here, so a caller has to check the pointer before it fills the
    // value.
    default:
        return {};
    }
}

} // namespace OrvoInterpreter::Variables
