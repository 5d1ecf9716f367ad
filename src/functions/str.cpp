/*
 * Gives the text form of its single argument by running the shared text path with a step that
 * changes nothing.
 */
#include "functions/str.h"

#include <utility>

#include "functions/builtincall.h"
#include "functions/texttransforms.h"

namespace OrvoInterpreter::Functions {

Str::Str(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("str");
}

Variables::Result Str::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                  const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // unchanged takes and returns a view, which selects the Narrowing overload of apply.
    return TextTransforms::apply(call, TextTransforms::unchanged);
}

} // namespace OrvoInterpreter::Functions
