// IsInt: whether a value prints as an integer text (digits only).
#include "functions/isint.h"

#include "functions/valuetests.h"

namespace OrvoInterpreter::Functions {

IsInt::IsInt(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("isInt");
}

Variables::Result IsInt::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                         const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    return ValueTests::answer(call, ValueTests::printsAsInteger);
}

} // namespace OrvoInterpreter::Functions
