// DirFunction: lists the entry names of a directory as a table.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class DirFunction final : public Function {
public:
    explicit DirFunction(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
