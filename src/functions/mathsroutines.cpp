// MathsRoutines: the shared shape of the maths built-ins.
#include "functions/mathsroutines.h"

#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

using VariablePointer = BuiltinCall::VariablePointer;

Variables::Result MathsRoutines::unary(BuiltinCall& call, UnaryRoutine routine)
{
    if (!call.readsExactly(1)) {
        return {};
    }
    // The evaluation above stays outside the handler: only conversion, routine and result are guarded.
    return call.guarded([&] { return call.number(routine(call.numberAt(0))); });
}

Variables::Result MathsRoutines::binary(BuiltinCall& call, BinaryRoutine routine)
{
    if (!call.readsExactly(2)) {
        return {};
    }
    return call.guarded([&] {
        // Converted first to second, so a table in first place records its error first.
        const double first = call.numberAt(0);
        const double second = call.numberAt(1);
        return call.number(routine(first, second));
    });
}

Variables::Result MathsRoutines::extreme(BuiltinCall& call, double start, Replaces replaces)
{
    if (!call.expectAtLeast(2)) {
        return {};
    }
    double extremeValue = start;
    for (std::size_t index = 0; index < call.argumentCount(); ++index) {
        if (!call.node(index)) {
            continue;
        }
        // Evaluated one at a time: an argument without a value ends the call
        // before the later ones run.
        const VariablePointer value = call.evaluateNode(index);
        if (!value) {
            return call.failInvalidArgument();
        }
        // The handler covers this conversion only; a caught exception skips the argument.
        bool converted = false;
        double candidate = 0.0;
        call.guarded([&] {
            candidate = value->toDouble();
            converted = true;
            return VariablePointer{};
        });
        if (converted && replaces(candidate, extremeValue)) {
            extremeValue = candidate;
        }
    }
    return call.number(extremeValue);
}

} // namespace OrvoInterpreter::Functions
