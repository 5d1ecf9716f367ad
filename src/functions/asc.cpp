#include "functions/asc.h"

#include <string>
#include <string_view>
#include <utility>

#include "functions/builtincall.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

Asc::Asc(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("asc");
}

// A text of any other length gives the empty result without an error, as the language does.
Variables::Result Asc::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                  const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.readsExactly(1)) {
        return emptyResult;
    }
    std::string scratch;
    const std::string_view text = call.textViewAt(0, scratch);
    if (text.size() != 1) {
        return emptyResult;
    }
    return call.number(code(text.front()));
}

} // namespace OrvoInterpreter::Functions
