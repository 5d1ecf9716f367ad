// TextTransforms: the shared shape of the one-argument built-ins that turn the
// text form of a value into a new text, so each class names only its change.
#pragma once

#include <string>
#include <string_view>

#include "functions/builtincall.h"

namespace OrvoInterpreter::Functions {

class TextTransforms {
public:
    // Changes every byte of a copy.
    using Transform = void (*)(std::string& text);
    // Keeps a part of the text: only that part is copied.
    using Narrowing = std::string_view (*)(std::string_view text);

    TextTransforms() = delete;

    // Exactly one argument; its text after the change, always as a new text
    // value, so the result never aliases the argument, even when nothing changed.
    static BuiltinCall::VariablePointer apply(BuiltinCall& call, Transform transform);
    static BuiltinCall::VariablePointer apply(BuiltinCall& call, Narrowing narrowing);

    static std::string_view unchanged(std::string_view text) { return text; }
    // Only blank and tab: line ends and bytes from 0x80 up are ordinary bytes to the trims.
    static std::string_view trimStart(std::string_view text);
    static std::string_view trimEnd(std::string_view text);
    // The locale is never set, so only A to Z and a to z change.
    static void toLower(std::string& text);
    static void toUpper(std::string& text);
};

} // namespace OrvoInterpreter::Functions
