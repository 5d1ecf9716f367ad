// ToDouble: the number conversion; a number is handed back as the very object.
#include "functions/todouble.h"

#include "errorreporting/errorfactory.h"
#include "functions/valuetests.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

ToDouble::ToDouble(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("toDouble");
}

Variables::Result ToDouble::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                            const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.exactly(1)) {
        return emptyResult;
    }
    const VariablePointer& value = call.value(0);
    // No copy: a variable argument gives its stored value, a constant or reference itself.
    if (value->getType() == Types::VarType::DOUBLE) {
        return value;
    }
    if (!ValueTests::convertsToNumber(*value)) {
        return call.fail(call.errorFactory().couldNotConvert(callToken, value->getName(), "toDouble",
                                                             value->getType(), ""));
    }
    return call.number(value->toDouble());
}

} // namespace OrvoInterpreter::Functions
