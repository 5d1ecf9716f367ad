#include "functions/replace.h"

#include <string>
#include <utility>

#include "functions/builtincall.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

Replace::Replace(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("replace");
}

// Without an occurrence the text comes back unchanged; an empty search text matches
// at the start, so the replacement goes in front.
Variables::Result Replace::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                          const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.exactly(3)) {
        return emptyResult;
    }
    std::string text = call.value(0)->toString();
    const std::string search = call.value(1)->toString();
    const std::string::size_type position = text.find(search);
    if (position != std::string::npos) {
        text.replace(position, search.size(), call.value(2)->toString());
    }
    return call.text(std::move(text));
}

} // namespace OrvoInterpreter::Functions
