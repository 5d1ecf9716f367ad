// TextTransforms: the shared shape of the one-argument built-ins that turn the
// text form of a value into a new text, so each class names only its change.
#pragma once

#include <string>

#include "functions/builtincall.h"

namespace OrvoInterpreter::Functions {

class TextTransforms {
public:
    using Transform = void (*)(std::string& text);

    TextTransforms() = delete;

    // Exactly one argument; its text after the change, always as a new text
    // value, so the result never aliases the argument, even when nothing changed.
    static BuiltinCall::VariablePointer apply(BuiltinCall& call, Transform transform);

    static void unchanged(std::string& text);
    // Only blank and tab: line ends and bytes from 0x80 up are ordinary bytes to the trims.
    static void trimStart(std::string& text);
    static void trimEnd(std::string& text);
    // The locale is never set, so only A to Z and a to z change.
    static void toLower(std::string& text);
    static void toUpper(std::string& text);
};

} // namespace OrvoInterpreter::Functions
