/*
 * Answers a call by recording a "not declared" error at the call token and returning the empty
 * result. The argument nodes are ignored, so nothing in them is evaluated and their side effects
 * do not happen.
 */
#include "functions/emptyfunction.h"

#include <utility>

#include "errorreporting/errorfactory.h"
#include "errorreporting/errors.h"
#include "passable.h"

namespace OrvoInterpreter::Functions {

EmptyFunction::EmptyFunction(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("EmptyFunction");
}

Variables::Result EmptyFunction::execute(const TokenPointer& callToken, const ScopePointer&,
                                                 const ScopePointer&, const NodeList&)
{
    passable->getErrorManager()->add(passable->getErrorFactory()->functionNotDeclared(callToken, getName()));
    return emptyResult;
}

} // namespace OrvoInterpreter::Functions
