#include "functions/array.h"

#include <utility>

#include "variables/hashtablevariable.h"

namespace OrvoInterpreter::Functions {

Array::Array(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("array");
}

// The arguments are deliberately neither counted nor evaluated: array(f()) does
// not call f, and an undeclared name among them records nothing.
Variables::Result Array::execute(const TokenPointer&, const ScopePointer&, const ScopePointer&, const NodeList&)
{
    return Variables::HashTableVariable::create(passable);
}

} // namespace OrvoInterpreter::Functions
