/*
 * Strips both ends of its single argument's text by chaining the two one-sided trims.
 */
#include "functions/trim.h"

#include <string_view>
#include <utility>

#include "functions/builtincall.h"
#include "functions/texttransforms.h"

namespace OrvoInterpreter::Functions {

Trim::Trim(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("trim");
}

Variables::Result Trim::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                    const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // Both trims only narrow a view, so apply copies once, at the end: "  a b\t" becomes "a b\t",
    // then "a b", with the inner blank kept.
    return TextTransforms::apply(
        call, [](std::string_view text) { return TextTransforms::trimEnd(TextTransforms::trimStart(text)); });
}

} // namespace OrvoInterpreter::Functions
