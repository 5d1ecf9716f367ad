#include "functions/mid.h"

#include <string>
#include <string_view>
#include <utility>

#include "functions/builtincall.h"
#include "functions/textposition.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

Mid::Mid(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("mid");
}

// A position outside the text records the out-of-range error and still answers with
// the whole text: the one built-in of its family that gives a value after its own error.
Variables::Result Mid::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                  const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.readsExactly(3)) {
        return emptyResult;
    }
    std::string scratch;
    const std::string_view text = call.textViewAt(0, scratch);
    VariablePointer cut = call.guarded([&] {
        const std::string::size_type position = TextPosition::fromNumber(call.numberAt(1));
        const std::string::size_type count = TextPosition::fromNumber(call.numberAt(2));
        return call.textCopy(TextPosition::cut(text, position, count));
    });
    if (cut) {
        return cut;
    }
    return call.textCopy(text);
}

} // namespace OrvoInterpreter::Functions
