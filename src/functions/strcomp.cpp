/*
 * Orders two values by the bytes of their text forms and returns the signed outcome as a number.
 */
#include "functions/strcomp.h"

#include <string>
#include <string_view>
#include <utility>

#include "functions/builtincall.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

StrComp::StrComp(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("strCmp");
}

// The comparison's own result, not reduced to -1, 0 or 1; numbers compare as their texts.
Variables::Result StrComp::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                          const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.exactly(2)) {
        return emptyResult;
    }
    // Each side has its own buffer, because left may still point into the first one while the
    // second text is produced.
    std::string leftScratch;
    std::string rightScratch;
    const std::string_view left = call.value(0)->textView(leftScratch);
    // Only the sign carries meaning: "10" against "9" is negative, as '1' sorts before '9', and
    // equal texts give 0.
    return call.number(left.compare(call.value(1)->textView(rightScratch)));
}

} // namespace OrvoInterpreter::Functions
