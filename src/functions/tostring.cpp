#include "functions/tostring.h"

#include <utility>

#include "functions/builtincall.h"
#include "functions/texttransforms.h"

namespace OrvoInterpreter::Functions {

ToString::ToString(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("toString");
}

// The same work as "str", under a name of its own.
Variables::Result ToString::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                            const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    return TextTransforms::apply(call, TextTransforms::unchanged);
}

} // namespace OrvoInterpreter::Functions
