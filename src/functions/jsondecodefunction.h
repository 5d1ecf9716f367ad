// JSONDecodeFunction: reads a JSON text back into numbers, texts and tables
// with a small reader of its own that knows only a subset of JSON.
#pragma once

#include <cstddef>
#include <string>

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

// The reader records nothing: what it cannot read gives the empty result.
// Arrays hold scalars only; objects hold arrays, objects and scalars; texts have
// no escape sequences; numbers are the number texts of TypeDetector.
class JSONDecodeFunction final : public Function {
public:
    // Arrays and objects nested deeper than this read as no value, which makes
    // the whole decode give the empty result: the reader recurses once per
    // level, so input must not be able to exhaust the stack. Far beyond what
    // any data a script handles would nest.
    static constexpr std::size_t maximumNestingDepth = 512;

    explicit JSONDecodeFunction(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;

    // Reads one element from the start of json; whatever follows it is ignored.
    VariablePointer parseJSON(std::string json, const TokenPointer& token);

private:
    // element -> array | object | scalar
    VariablePointer parseJSONObject(const TokenPointer& token);
    // array -> "[" [scalar {"," scalar}] [","] "]"   (the "[" already accepted)
    VariablePointer parseArray(const TokenPointer& token);
    // object -> "{" [scalar ":" element {"," scalar ":" element}] "}"   (the "{" already accepted)
    VariablePointer parseObject(const TokenPointer& token);
    // scalar -> quoted text | number text
    VariablePointer getValue();
    VariablePointer readQuotedText();
    VariablePointer readRawScalar();

    bool atEnd() const { return cursor == textEnd; }
    bool accept(char character);
    void acceptIndentation();
    void next();

    std::string::const_iterator cursor;
    std::string::const_iterator textEnd;
    std::string text;
    // Arrays and objects open around the cursor.
    std::size_t depth = 0;
    // Set once the whole decode gives the empty result: nesting beyond the limit,
    // or a key without a value before ":".
    bool abandoned = false;
};

} // namespace OrvoInterpreter::Functions
