// Random: "random", a pseudo-random integer from a generator reseeded on every call.
#include "functions/random.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "functions/builtincall.h"

namespace OrvoInterpreter::Functions {

Random::Random(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("random");
}

// The first draw only feeds the new seed, so calls within one second still
// differ; the seed is the time's low 32 bits plus that draw, wrapping.
Variables::Result Random::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                        const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.exactly(0)) {
        return emptyResult;
    }
    const auto seconds = static_cast<std::uint32_t>(std::time(nullptr));
    const auto draw = static_cast<std::uint32_t>(std::rand());
    std::srand(seconds + draw);
    return call.number(static_cast<double>(std::rand()));
}

} // namespace OrvoInterpreter::Functions
