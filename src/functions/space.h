// Space: "space", a text of as many blanks as a number says.
#pragma once

#include <cstdint>
#include <limits>

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Space final : public Function {
public:
    explicit Space(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;

private:
    // The language's blank counter is a signed 32-bit integer.
    static constexpr std::int64_t maximumCount = std::numeric_limits<std::int32_t>::max();
};

} // namespace OrvoInterpreter::Functions
