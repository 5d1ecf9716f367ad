// IsStringType: whether a value is a text.
#include "functions/isstringtype.h"

#include "functions/valuetests.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

IsStringType::IsStringType(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("isStringType");
}

Variables::Result IsStringType::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // Goes by the kind and not the content: the text "42" is still a STRING here, while isNumber
    // accepts it as a number because it looks at the printed form.
    return ValueTests::answer(call, [](Variables::Variable& value) { return value.getType() == Types::VarType::STRING; });
}

} // namespace OrvoInterpreter::Functions
