#include "functions/right.h"

#include <string>
#include <string_view>
#include <utility>

#include "functions/builtincall.h"
#include "functions/textposition.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

Right::Right(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("right");
}

// The start is computed unsigned on purpose: a count that is negative or above the
// length puts it past the end, and the cut's out-of-range exception reports that.
Variables::Result Right::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                      const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.readsExactly(2)) {
        return emptyResult;
    }
    std::string scratch;
    const std::string_view text = call.textViewAt(0, scratch);
    return call.guarded([&] {
        const std::string::size_type count = TextPosition::fromNumber(call.numberAt(1));
        return call.textCopy(TextPosition::cut(text, text.size() - count, count));
    });
}

} // namespace OrvoInterpreter::Functions
