// TimeFormatFunction: "timeFormat", a time written as local calendar time in a strftime format.
#include "functions/timeformatfunction.h"

#include <cstdint>
#include <string>
#include <utility>

#include "functions/timeroutines.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

namespace {

// The POSIX locale's date and time, then the zone's abbreviation.
const std::string defaultFormat = "%c %Z";

} // namespace

TimeFormatFunction::TimeFormatFunction(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("timeFormat");
}

// The time is converted before the format is looked at, and keeps all 64
// bits. An empty value is reported under its node's name; a missing second
// node, which has none, under the first node's.
Variables::Result TimeFormatFunction::execute(const TokenPointer& callToken,
                                                                const ScopePointer& globalScope,
                                                                const ScopePointer& localScope,
                                                                const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.expectBetween(1, 2, 1)) {
        return emptyResult;
    }
    const VariablePointer time = TimeRoutines::firstArgument(call);
    if (!time) {
        return emptyResult;
    }
    const std::int64_t seconds = time->toInt();
    if (call.argumentCount() == 1) {
        return TimeRoutines::format(call, seconds, defaultFormat);
    }
    if (!call.node(1)) {
        return TimeRoutines::failNamingNode(call, 0);
    }
    const VariablePointer format = call.evaluateNode(1);
    if (!format) {
        return TimeRoutines::failNamingNode(call, 1);
    }
    return TimeRoutines::format(call, seconds, format->toString());
}

} // namespace OrvoInterpreter::Functions
