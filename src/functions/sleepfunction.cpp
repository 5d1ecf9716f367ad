#include "functions/sleepfunction.h"

#include <chrono>
#include <thread>

#include "errorreporting/errorfactory.h"
#include "functions/builtincall.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

SleepFunction::SleepFunction(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("sleep");
}

// Only numbers are accepted; a text of digits is refused like a table.
Variables::Result SleepFunction::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                      const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.exactly(1)) {
        return emptyResult;
    }
    const VariablePointer& milliseconds = call.value(0);
    if (!milliseconds->isNumber()) {
        return call.fail(call.errorFactory().argumentMustBeNumberType(callToken, getName()));
    }
    // toInt cuts toward zero and maps NaN, infinities and out-of-range values to
    // the most negative integer, so those return at once like any count below 1.
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds->toInt()));
    return emptyResult;
}

} // namespace OrvoInterpreter::Functions
