// TimeRoutines: local calendar time, the date family and node-naming errors.
#include "functions/timeroutines.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "errorreporting/errorfactory.h"
#include "errorreporting/errortypes.h"
#include "helpers/numberconversion.h"
#include "nodes/node.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

using VariablePointer = BuiltinCall::VariablePointer;

namespace {

std::time_t narrowed(double number, TimeRoutines::Narrowing narrowing)
{
    if (narrowing == TimeRoutines::Narrowing::saturating) {
        return Helpers::NumberConversion::toInt32(number);
    }
    // Both casts wrap modulo 2^32; NaN and out-of-range values arrive as
    // INT64_MIN, whose low 32 bits are 0.
    const auto lowBits = static_cast<std::uint32_t>(Helpers::NumberConversion::toInt64(number));
    return static_cast<std::int32_t>(lowBits);
}

} // namespace

VariablePointer TimeRoutines::format(const BuiltinCall& call, std::int64_t seconds, const std::string& format)
{
    const auto time = static_cast<std::time_t>(seconds);
    std::tm calendar{};
    // Far from the present the year no longer fits the broken-down time.
    if (localtime_r(&time, &calendar) == nullptr) {
        return call.fail(call.errorFactory().couldNotParseTime(call.callToken(), call.functionName()));
    }
    // The stream keeps the classic locale: the program never changes the global one.
    std::ostringstream text;
    text << std::put_time(&calendar, format.c_str());
    return call.text(text.str());
}

VariablePointer TimeRoutines::dateField(BuiltinCall& call, const char* format, Narrowing narrowing)
{
    if (!call.exactly(1)) {
        return {};
    }
    return call.guarded([&] {
        const std::time_t time = narrowed(call.value(0)->toDouble(), narrowing);
        return TimeRoutines::format(call, time, format);
    });
}

VariablePointer TimeRoutines::firstArgument(const BuiltinCall& call)
{
    if (!call.node(0)) {
        return call.failInvalidArgument();
    }
    VariablePointer value = call.evaluateNode(0);
    if (!value) {
        return failNamingNode(call, 0);
    }
    return value;
}

VariablePointer TimeRoutines::failNamingNode(const BuiltinCall& call, std::size_t index)
{
    return call.fail(
        call.errorFactory().invalidArgument(call.callToken(), ErrorTypes::RUNTIME_ERROR, call.node(index)->getName()));
}

} // namespace OrvoInterpreter::Functions
