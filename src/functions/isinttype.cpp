// IsIntType: whether a value is of the integer kind, which no value reports.
#include "functions/isinttype.h"

#include "functions/valuetests.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

IsIntType::IsIntType(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("isIntType");
}

Variables::Result IsIntType::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                             const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    return ValueTests::answer(call, [](Variables::Variable& value) { return value.getType() == Types::VarType::INTEGER; });
}

} // namespace OrvoInterpreter::Functions
