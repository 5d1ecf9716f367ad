#include "nodes/literalvalue.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "helpers/escapecharacteroutput.h"
#include "helpers/typedetector.h"
#include "tokens/scanner.h"
#include "tokens/texttokenmanager.h"
#include "tokens/token.h"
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

// The number text is cut to a few characters, rounds near-integers, drops
// the sign of a negative zero ("-0" quoted) and may be in exponent form, so it
// is checked against the value before it is used.
std::string LiteralValue::numberSource(const std::string& written, bool quotedInSource)
{
    double value = 0.0;
    if (Variables::DoubleVariable::readNumber(written.c_str(), value)) {
        const std::string text = Variables::DoubleVariable::numberText(value);
        double reread = 0.0;
        // Digits and dots are word characters and a sign scans as an operator,
        // so only an unsigned numeric text scans back as one number literal.
        if (Helpers::TypeDetector::isNumeric(text) && text.front() != '-' && text.front() != '+' &&
            Variables::DoubleVariable::readNumber(text.c_str(), reread) && reread == value &&
            std::signbit(reread) == std::signbit(value)) {
            return text;
        }
    }
    // Also a literal out of the range of a double: its conversion error stays.
    return quotedInSource ? quoted(written) : written;
}

std::string LiteralValue::name(const std::string& text)
{
    // Nearly every name is letters, digits and underscores, a word without a scan.
    const auto plain = [](char character) {
        return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_';
    };
    if (!text.empty() && std::all_of(text.begin(), text.end(), plain)) {
        return text;
    }
    Tokens::Scanner scanner;
    const auto tokens = scanner.tokenize(std::make_shared<Tokens::TextTokenManager>(text));
    if (tokens.size() == 1 && tokens.front()->getContent() == text) {
        return text;
    }
    return quoted(text);
}

} // namespace OrvoInterpreter::Nodes
