/*
 * Finds the first place where the second argument occurs whole in the first, comparing bytes, and
 * gives that position as a script number.
 */
#include "functions/instr.h"

#include <string>
#include <string_view>
#include <utility>

#include "functions/builtincall.h"
#include "functions/textposition.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

InStr::InStr(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("inStr");
}

Variables::Result InStr::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                      const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.readsExactly(2)) {
        return emptyResult;
    }
    // Each view may point into its scratch string, so both strings stay separate and outlive the
    // search.
    std::string textScratch;
    std::string searchScratch;
    const std::string_view text = call.textViewAt(0, textScratch);
    // For "hello" and "lo", find gives index 3; without a match it gives npos, and toNumber turns
    // either into the script's number.
    return call.number(TextPosition::toNumber(text.find(call.textViewAt(1, searchScratch))));
}

} // namespace OrvoInterpreter::Functions
