// CurrentTimeFunction: "currentTime", 0 without an argument, the current time with one.
#include "functions/currenttimefunction.h"

#include <ctime>
#include <utility>

#include "functions/timeroutines.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

CurrentTimeFunction::CurrentTimeFunction(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("currentTime");
}

// The argument is converted only for the conversion's own errors (a table
// records one); its number never reaches the result.
Variables::Result CurrentTimeFunction::execute(const TokenPointer& callToken,
                                                                  const ScopePointer& globalScope,
                                                                  const ScopePointer& localScope,
                                                                  const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.expectBetween(0, 1, 0)) {
        return emptyResult;
    }
    if (call.argumentCount() == 0) {
        return call.number(0.0);
    }
    const VariablePointer argument = TimeRoutines::firstArgument(call);
    if (!argument) {
        return emptyResult;
    }
    argument->toInt();
    return call.number(static_cast<double>(std::time(nullptr)));
}

} // namespace OrvoInterpreter::Functions
