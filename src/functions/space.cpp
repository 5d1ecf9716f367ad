#include "functions/space.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "functions/builtincall.h"
#include "helpers/numberconversion.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

Space::Space(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("space");
}

// The language counts blanks with a 32-bit counter; a longer text is refused instead of
// overflowing it. NaN and infinities convert to INT64_MIN and so give the empty text.
Variables::Result Space::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                      const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.readsExactly(1)) {
        return emptyResult;
    }
    return call.guarded([&]() -> VariablePointer {
        const std::int64_t count = Helpers::NumberConversion::toInt64(std::round(call.numberAt(0)));
        if (count > maximumCount) {
            return call.failOutOfRange("");
        }
        return call.text(std::string(count > 0 ? static_cast<std::string::size_type>(count) : 0, ' '));
    });
}

} // namespace OrvoInterpreter::Functions
