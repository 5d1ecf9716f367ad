// ValueTests: the shared shape of the one-argument built-ins that answer yes
// or no about a value, so each class holds only its test.
#pragma once

#include "functions/builtincall.h"

namespace OrvoInterpreter::Variables {
class Variable;
}

namespace OrvoInterpreter::Functions {

class ValueTests {
public:
    using Test = bool (*)(Variables::Variable& value);

    ValueTests() = delete;

    // Exactly one argument; 1 when the test holds for its value, else 0.
    static Variables::Result answer(BuiltinCall& call, Test test);

    // The text tests read the value's printed text.
    static bool printsAsInteger(Variables::Variable& value);
    static bool printsAsNumber(Variables::Variable& value);
    // The conversions accept a number, or a value whose printed text is a number text.
    static bool convertsToNumber(Variables::Variable& value);
};

} // namespace OrvoInterpreter::Functions
