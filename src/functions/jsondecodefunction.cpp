#include "functions/jsondecodefunction.h"

#include <algorithm>
#include <utility>

#include "functions/builtincall.h"
#include "helpers/typedetector.h"
#include "variables/hashtablevariable.h"
#include "variables/stringvariable.h"
#include "variables/variabletypefactory.h"

namespace OrvoInterpreter::Functions {

namespace {

// Holds one nesting level for as long as an array or object is being read.
class NestingLevel {
public:
    explicit NestingLevel(std::size_t& depth) : depth(depth) { ++depth; }
    ~NestingLevel() { --depth; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    std::size_t& depth;
};

// A raw scalar runs up to one of these, blanks included.
bool endsRawScalar(char character)
{
    return character == ',' || character == '}' || character == ']' || character == ':';
}

} // namespace

JSONDecodeFunction::JSONDecodeFunction(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("jsonDecode");
}

// No count rule: only the first argument is read, and a missing or empty one
// gives the empty result without an error, as text the reader cannot read does.
Variables::Result JSONDecodeFunction::execute(const TokenPointer& callToken,
                                                                const ScopePointer& globalScope,
                                                                const ScopePointer& localScope,
                                                                const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    const VariablePointer json = call.evaluateNode(0);
    if (!json) {
        return emptyResult;
    }
    return parseJSON(json->toString(), callToken);
}

JSONDecodeFunction::VariablePointer JSONDecodeFunction::parseJSON(std::string json, const TokenPointer& token)
{
    text = std::move(json);
    cursor = text.cbegin();
    textEnd = text.cend();
    depth = 0;
    abandoned = false;
    VariablePointer result = parseJSONObject(token);
    return abandoned ? emptyResult : result;
}

JSONDecodeFunction::VariablePointer JSONDecodeFunction::parseJSONObject(const TokenPointer& token)
{
    const bool opensArray = accept('[');
    if (!opensArray && !accept('{')) {
        return getValue();
    }
    if (depth == maximumNestingDepth) {
        abandoned = true;
        return emptyResult;
    }
    NestingLevel level(depth);
    return opensArray ? parseArray(token) : parseObject(token);
}

// Items that read as no value are skipped, so later items take the next keys:
// [1,,2] holds 1 and 2 under "1" and "2". A table never holds an empty entry.
JSONDecodeFunction::VariablePointer JSONDecodeFunction::parseArray(const TokenPointer& token)
{
    auto table = Variables::HashTableVariable::create(passable);
    acceptIndentation();
    if (accept(']')) {
        return table;
    }
    while (!atEnd() && *cursor != '}' && *cursor != ']') {
        if (VariablePointer item = getValue()) {
            table->add(item, token);
        }
        acceptIndentation();
        if (accept(']')) {
            return table;
        }
        // Normally the comma, but whatever stands here is passed over.
        next();
        acceptIndentation();
    }
    acceptIndentation();
    if (accept(']')) {
        return table;
    }
    return emptyResult;
}

// A member whose value reads as no value is skipped. A key that reads as no
// value and is followed by ":" leaves nothing to store under, so it fails the
// whole decode whatever follows it and however deep it stands; a key followed
// by "}" or by no ":" leaves only its own object without a value. An unclosed
// object gives the members read so far.
JSONDecodeFunction::VariablePointer JSONDecodeFunction::parseObject(const TokenPointer& token)
{
    auto table = Variables::HashTableVariable::create(passable);
    acceptIndentation();
    if (accept('}')) {
        return table;
    }
    while (!atEnd()) {
        acceptIndentation();
        const VariablePointer key = getValue();
        acceptIndentation();
        if (accept('}') || !accept(':')) {
            return emptyResult;
        }
        if (!key) {
            abandoned = true;
            return emptyResult;
        }
        acceptIndentation();
        const VariablePointer member = parseJSONObject(token);
        if (abandoned) {
            return emptyResult;
        }
        if (member) {
            table->set(key->toString(), member, token);
        }
        acceptIndentation();
        if (atEnd() || accept('}')) {
            return table;
        }
        // Normally the comma, but whatever stands here is passed over.
        next();
    }
    return table;
}

JSONDecodeFunction::VariablePointer JSONDecodeFunction::getValue()
{
    if (accept('"')) {
        return readQuotedText();
    }
    return readRawScalar();
}

// No escape sequences: a backslash is an ordinary byte and the next quote ends the text.
JSONDecodeFunction::VariablePointer JSONDecodeFunction::readQuotedText()
{
    const auto start = cursor;
    cursor = std::find(cursor, textEnd, '"');
    std::string content(start, cursor);
    if (!accept('"')) {
        return emptyResult;
    }
    return Variables::StringVariable::create(passable, std::move(content));
}

// Only a number text reads as a value: words such as true or null, the empty
// text and a number followed by a blank give no value.
JSONDecodeFunction::VariablePointer JSONDecodeFunction::readRawScalar()
{
    const auto start = cursor;
    cursor = std::find_if(cursor, textEnd, endsRawScalar);
    const std::string scalar(start, cursor);
    if (!Helpers::TypeDetector::isNumeric(scalar)) {
        return emptyResult;
    }
    VariablePointer number =
        Variables::VariableTypeFactory(passable).newVariable(Helpers::TypeDetector::getType(scalar));
    number->setValue(scalar);
    return number;
}

bool JSONDecodeFunction::accept(char character)
{
    if (atEnd() || *cursor != character) {
        return false;
    }
    ++cursor;
    return true;
}

// Blanks are spaces and tabs only; line breaks are not passed over.
void JSONDecodeFunction::acceptIndentation()
{
    while (!atEnd() && (*cursor == ' ' || *cursor == '\t')) {
        ++cursor;
    }
}

void JSONDecodeFunction::next()
{
    if (!atEnd()) {
        ++cursor;
    }
}

} // namespace OrvoInterpreter::Functions
