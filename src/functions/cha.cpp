#include "functions/cha.h"

#include <cstdint>
#include <string>
#include <utility>

#include "functions/builtincall.h"
#include "functions/textposition.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

Cha::Cha(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("cha");
}

// Only the low 8 bits count, so 321 gives "A" and -1 the byte 0xFF, and asc undoes it.
Variables::Result Cha::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                  const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.readsExactly(1)) {
        return emptyResult;
    }
    return call.guarded([&] {
        const std::int32_t number = TextPosition::integer(call.numberAt(0));
        return call.text(std::string(1, static_cast<char>(number & 0xFF)));
    });
}

} // namespace OrvoInterpreter::Functions
