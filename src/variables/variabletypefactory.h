// VariableTypeFactory: a fresh number or text for a value kind, which the
// literal nodes and the JSON decoder then fill from a text.
#pragma once

#include <memory>

#include "variables/variable.h"
#include "variables/vartype.h"

namespace OrvoInterpreter {
class Passable;
}

namespace OrvoInterpreter::Variables {

class VariableTypeFactory {
public:
    explicit VariableTypeFactory(std::shared_ptr<Passable> passable);

    // INTEGER and DOUBLE give the number 0, STRING the empty text, any other
    // kind the empty pointer.
    std::shared_ptr<Variable> newVariable(Types::VarType type) const;

private:
    std::shared_ptr<Passable> passable;
};

} // namespace OrvoInterpreter::Variables
