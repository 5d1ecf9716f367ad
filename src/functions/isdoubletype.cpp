// IsDoubleType: whether a value is a number.
#include "functions/isdoubletype.h"

#include "functions/valuetests.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

IsDoubleType::IsDoubleType(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("isDoubleType");
}

Variables::Result IsDoubleType::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // Compares the reported kind and ignores the printed form, so the text "2.5" is refused here
    // although isDouble goes by how it prints. A whole number passes too, since numbers do not
    // report INTEGER.
    return ValueTests::answer(call, [](Variables::Variable& value) { return value.getType() == Types::VarType::DOUBLE; });
}

} // namespace OrvoInterpreter::Functions
