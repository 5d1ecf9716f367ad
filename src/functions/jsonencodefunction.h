// JSONEncodeFunction: gives the JSON text of a value, as the value writes it.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class JSONEncodeFunction final : public Function {
public:
    explicit JSONEncodeFunction(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
