#include "nodes/numbernode.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "errorreporting/debug.h"
#include "nodes/literalvalue.h"
#include "tokens/token.h"
#include "variables/doublevariable.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

// A literal never fails, so its token is not kept: a big script has one per number.
NumberNode::NumberNode(std::shared_ptr<Passable> passable, const TokenPointer& token, const std::string& text)
    : Node("NumberNode", std::move(passable), nullptr)
{
    changesValues = false;
    // Built as any literal is, errors included; a plain number keeps only its
    // number until its object is asked for.
    value.object = LiteralValue::build(this->passable, text);
    if (value.object && Variables::DoubleVariable::isPlain(*value.object)) {
        value.number = static_cast<const Variables::DoubleVariable&>(*value.object).getDoubleValue();
        value.numberOnly = true;
        value.object.reset();
    }
    if (!numberTextGivesBack(text)) {
        source = std::make_unique<const Source>(Source{text, token && token->getType() == Types::TokenType::TEXT});
    }
}

// Up to nine digits without a leading zero: an integer that the number text
// writes with exactly these digits, quoted in the source or not.
bool NumberNode::numberTextGivesBack(const std::string& text)
{
    constexpr std::size_t mostDigits = 9;
    if (text.empty() || text.size() > mostDigits || (text.front() == '0' && text.size() > 1)) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char character) { return character >= '0' && character <= '9'; });
}

const NumberNode::VariablePointer& NumberNode::getValue() const
{
    if (value.numberOnly) {
        value.object = Variables::DoubleVariable::create(passable, value.number);
        value.numberOnly = false;
    }
    return value.object;
}

Result NumberNode::work(const ScopePointer&, const ScopePointer&, Use use)
{
    // The literal's own object, which a reference to it may have changed since;
    // a caller that only reads its value gets the number it holds now.
    if (double held = 0.0; takesValue(use) && number(held)) {
        return Result::ofNumber(held);
    }
    return getValue();
}

std::string NumberNode::toString() const
{
    if (value.numberOnly) {
        return source ? LiteralValue::numberSource(source->written, source->quoted)
                      : Variables::DoubleVariable::numberText(value.number);
    }
    const VariablePointer& object = value.object;
    if (!object) {
        return {};
    }
    if (object->getType() == Types::VarType::STRING) {
        return LiteralValue::quoted(object->toString());
    }
    if (!source) {
        return Variables::DoubleVariable::numberText(object->toDouble());
    }
    return LiteralValue::numberSource(source->written, source->quoted);
}

} // namespace OrvoInterpreter::Nodes
