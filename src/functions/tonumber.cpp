// ToNumber: the integer conversion behind the script name toInt.
#include "functions/tonumber.h"

#include "errorreporting/errorfactory.h"
#include "functions/valuetests.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

ToNumber::ToNumber(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("toInt");
}

Variables::Result ToNumber::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                            const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.exactly(1)) {
        return emptyResult;
    }
    const VariablePointer& value = call.value(0);
    // This test comes before toInt(), so a text that is no number ends in an error instead of
    // being converted to some integer.
    if (!ValueTests::convertsToNumber(*value)) {
        // getName() gives the name set in the constructor, so the error speaks of toInt, not of
        // the class.
        return call.fail(call.errorFactory().invalidExpression(ErrorTypes::RUNTIME_ERROR, callToken, getName()));
    }
    // The integer is widened to double because call.number is given a double here.
    return call.number(static_cast<double>(value->toInt()));
}

} // namespace OrvoInterpreter::Functions
