#include "nodes/literalvalue.h"

#include "helpers/escapecharacteroutput.h"
#include "helpers/typedetector.h"
#include "variables/variable.h"
#include "variables/variabletypefactory.h"

namespace OrvoInterpreter::Nodes {

std::shared_ptr<Variables::Variable> LiteralValue::build(const std::shared_ptr<Passable>& passable,
                                                          const std::string& text)
{
    const Variables::VariableTypeFactory typeFactory(passable);
    std::shared_ptr<Variables::Variable> value = typeFactory.newVariable(Helpers::TypeDetector::getType(text));
    if (value) {
        value->setValue(text);
    }
    return value;
}

std::string LiteralValue::quoted(const std::string& text)
{
    return "\"" + Helpers::EscapeCharacterOutput::output(text) + "\"";
}

} // namespace OrvoInterpreter::Nodes
