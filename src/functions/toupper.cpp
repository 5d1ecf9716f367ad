/*
 * Raises the letters of its single argument's text through the shared text path.
 */
#include "functions/toupper.h"

#include <utility>

#include "functions/builtincall.h"
#include "functions/texttransforms.h"

namespace OrvoInterpreter::Functions {

ToUpper::ToUpper(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("toUpper");
}

Variables::Result ToUpper::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                          const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // The change is made byte by byte in apply's own copy, so "aB1" gives "AB1" and the argument
    // is untouched.
    return TextTransforms::apply(call, TextTransforms::toUpper);
}

} // namespace OrvoInterpreter::Functions
