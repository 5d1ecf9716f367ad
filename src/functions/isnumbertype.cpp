// IsNumberType: whether a value is a number, read through constants and references.
#include "functions/isnumbertype.h"

#include "functions/valuetests.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

IsNumberType::IsNumberType(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("isNumberType");
}

Variables::Result IsNumberType::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // Asks isNumber() instead of comparing getType() with one kind as isDoubleType does; that call
    // is what looks through a constant or reference, so replacing it with a kind comparison could
    // change the answer for those.
    return ValueTests::answer(call, [](Variables::Variable& value) { return value.isNumber(); });
}

} // namespace OrvoInterpreter::Functions
