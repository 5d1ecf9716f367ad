/*
 * Gives the function its name, "rTrim", and hands each call to TextTransforms::apply with trimEnd
 * as the transform; execute makes no checks of its own and returns what apply gives back.
 */
#include "functions/rtrim.h"

#include <utility>

#include "functions/builtincall.h"
#include "functions/texttransforms.h"

namespace OrvoInterpreter::Functions {

RTrim::RTrim(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("rTrim");
}

Variables::Result RTrim::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                      const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    return TextTransforms::apply(call, TextTransforms::trimEnd);
}

} // namespace OrvoInterpreter::Functions
