// IsDouble: whether a value prints as a number text that is not an integer text.
#include "functions/isdouble.h"

#include "functions/valuetests.h"

namespace OrvoInterpreter::Functions {

IsDouble::IsDouble(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("isDouble");
}

Variables::Result IsDouble::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                            const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    return ValueTests::answer(call, [](Variables::Variable& value) {
        return !ValueTests::printsAsInteger(value) && ValueTests::printsAsNumber(value);
    });
}

} // namespace OrvoInterpreter::Functions
