/*
 * Reverses the text of its single argument by handing an in-place byte reversal to the shared text
 * path.
 */
#include "functions/strreverse.h"

#include <algorithm>
#include <string>
#include <utility>

#include "functions/builtincall.h"
#include "functions/texttransforms.h"

namespace OrvoInterpreter::Functions {

StrReverse::StrReverse(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("strRev");
}

// Bytes, not characters: a multi-byte UTF-8 character comes out with its bytes swapped.
Variables::Result StrReverse::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // The lambda must capture nothing, or it would not convert to the Transform function pointer.
    // It works on apply's own copy, so the argument keeps its text: "abc" gives "cba".
    return TextTransforms::apply(call, [](std::string& text) { std::reverse(text.begin(), text.end()); });
}

} // namespace OrvoInterpreter::Functions
