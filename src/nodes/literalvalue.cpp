#include "nodes/literalvalue.h"

#include "helpers/escapecharacteroutput.h"
#include "helpers/typedetector.h"
#include "variables/doublevariable.h"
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

// The number text is cut to a few characters, rounds near-integers and may
// be in exponent form, so it is checked against the value before it is used.
std::string LiteralValue::numberSource(const std::string& written, bool quotedInSource)
{
    double value = 0.0;
    if (Variables::DoubleVariable::readNumber(written.c_str(), value)) {
        const std::string text = Variables::DoubleVariable::numberText(value);
        double reread = 0.0;
        // Digits and dots are word characters and a sign scans as an operator,
        // so only an unsigned numeric text scans back as one number literal.
        if (Helpers::TypeDetector::isNumeric(text) && text.front() != '-' && text.front() != '+' &&
            Variables::DoubleVariable::readNumber(text.c_str(), reread) && reread == value) {
            return text;
        }
    }
    // Also a literal out of the range of a double: its conversion error stays.
    return quotedInSource ? quoted(written) : written;
}

} // namespace OrvoInterpreter::Nodes
