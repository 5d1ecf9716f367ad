// IsArrayType: whether a value is a table; it reports under the own name isArray.
#include "functions/isarraytype.h"

#include "functions/valuetests.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

IsArrayType::IsArrayType(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("isArray");
}

Variables::Result IsArrayType::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                               const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    return ValueTests::answer(call, [](Variables::Variable& value) { return value.getType() == Types::VarType::ARRAY; });
}

} // namespace OrvoInterpreter::Functions
