#include "functions/texttransforms.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

namespace {

constexpr const char* blanks = " \t";

} // namespace

BuiltinCall::VariablePointer TextTransforms::apply(BuiltinCall& call, Transform transform)
{
    if (!call.readsExactly(1)) {
        return {};
    }
    std::string text = call.textAt(0);
    transform(text);
    return call.text(std::move(text));
}

BuiltinCall::VariablePointer TextTransforms::apply(BuiltinCall& call, Narrowing narrowing)
{
    if (!call.readsExactly(1)) {
        return {};
    }
    std::string scratch;
    return call.textCopy(narrowing(call.textViewAt(0, scratch)));
}

std::string_view TextTransforms::trimStart(std::string_view text)
{
    // npos (nothing but blanks and tabs) leaves the empty text.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text;
}

std::string_view TextTransforms::trimEnd(std::string_view text)
{
    // npos + 1 wraps to 0, so a text of blanks and tabs only becomes empty.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

// Bytes go to the C library as unsigned char: a negative char other than EOF is undefined there.
void TextTransforms::toLower(std::string& text)
{
    for (char& byte : text) {
        byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
    }
}

void TextTransforms::toUpper(std::string& text)
{
    for (char& byte : text) {
        byte = static_cast<char>(std::toupper(static_cast<unsigned char>(byte)));
    }
}

} // namespace OrvoInterpreter::Functions
