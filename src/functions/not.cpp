// Not: the negated truth value of a value, as 1 or 0.
#include "functions/not.h"

#include "functions/valuetests.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

Not::Not(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("not");
}

Variables::Result Not::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                       const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // The value judges its own truth through toBool, and answer turns the negated bool into the
    // number: 5 is true and gives 0, while 0 gives 1.
    return ValueTests::answer(call, [](Variables::Variable& value) { return !value.toBool(); });
}

} // namespace OrvoInterpreter::Functions
