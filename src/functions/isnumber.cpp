// IsNumber: whether a value prints as a number text.
#include "functions/isnumber.h"

#include "functions/valuetests.h"

namespace OrvoInterpreter::Functions {

IsNumber::IsNumber(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("isNumber");
}

Variables::Result IsNumber::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                            const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // The shared test judges the printed form, so the text "42" counts as well as the number 42.
    // IsDouble builds on the same test, so a change to it alters both built-ins.
    return ValueTests::answer(call, ValueTests::printsAsNumber);
}

} // namespace OrvoInterpreter::Functions
