/*
 * Cuts a text from its start: the call object reads both arguments, and TextPosition turns the
 * second into a byte count.
 */
#include "functions/left.h"

#include <string>
#include <string_view>
#include <utility>

#include "functions/builtincall.h"
#include "functions/textposition.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

Left::Left(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("left");
}

// A negative count widens past every length and so takes the whole text.
Variables::Result Left::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                    const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.readsExactly(2)) {
        return emptyResult;
    }
    // Kept outside the lambda so that it lives as long as text, which may view its bytes.
    std::string scratch;
    const std::string_view text = call.textViewAt(0, scratch);
    // The count is converted inside the guard, so an exception there is handled; "hello" with 2
    // gives "he".
    return call.guarded(
        [&] { return call.textCopy(TextPosition::cut(text, 0, TextPosition::fromNumber(call.numberAt(1)))); });
}

} // namespace OrvoInterpreter::Functions
