#include "functions/instrrev.h"

#include <string>
#include <string_view>
#include <utility>

#include "functions/builtincall.h"
#include "functions/textposition.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

InStrRev::InStrRev(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("inStrRev");
}

// The second text is a set of bytes, not a substring: "lo" in "hello" finds the 'o'.
Variables::Result InStrRev::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                            const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.readsExactly(2)) {
        return emptyResult;
    }
    std::string textScratch;
    std::string setScratch;
    const std::string_view text = call.textViewAt(0, textScratch);
    return call.number(TextPosition::toNumber(text.find_last_of(call.textViewAt(1, setScratch))));
}

} // namespace OrvoInterpreter::Functions
