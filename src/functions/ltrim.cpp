/*
 * Strips the start of a text by handing the call and one transform to the routine shared by the
 * text built-ins.
 */
#include "functions/ltrim.h"

#include <utility>

#include "functions/builtincall.h"
#include "functions/texttransforms.h"

namespace OrvoInterpreter::Functions {

LTrim::LTrim(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("lTrim");
}

Variables::Result LTrim::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                      const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // Only trimStart is passed, so blanks at the end stay.
    return TextTransforms::apply(call, TextTransforms::trimStart);
}

} // namespace OrvoInterpreter::Functions
