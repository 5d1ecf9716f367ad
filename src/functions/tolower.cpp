/*
 * Lowers the letters of its single argument's text through the shared text path.
 */
#include "functions/tolower.h"

#include <utility>

#include "functions/builtincall.h"
#include "functions/texttransforms.h"

namespace OrvoInterpreter::Functions {

ToLower::ToLower(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("toLower");
}

Variables::Result ToLower::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                          const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // toLower edits a std::string in place, which selects the Transform overload; it works on a
    // copy, and the length stays the same.
    return TextTransforms::apply(call, TextTransforms::toLower);
}

} // namespace OrvoInterpreter::Functions
