/*
 * Sets up the context shared during a run: three error and trace services, made fresh or handed in
 * by the caller, and a regex cache that is built on demand.
 */
#include "passable.h"

#include <utility>

#include "errorreporting/errorfactory.h"
#include "errorreporting/errors.h"
#include "errorreporting/stacktracemanager.h"
#include "functions/regexcache.h"

namespace OrvoInterpreter {

Passable::Passable()
    : errorManager(std::make_shared<ErrorReporting::ErrorManager>()),
      errorFactory(std::make_shared<ErrorReporting::ErrorFactory>()),
      stackTraceManager(std::make_shared<ErrorReporting::StackTraceManager>())
{
}

Passable::Passable(std::shared_ptr<ErrorReporting::ErrorManager> errorManager,
                   std::shared_ptr<ErrorReporting::ErrorFactory> errorFactory,
                   std::shared_ptr<ErrorReporting::StackTraceManager> stackTraceManager)
    : errorManager(std::move(errorManager)),
      errorFactory(std::move(errorFactory)),
      stackTraceManager(std::move(stackTraceManager))
{
}

// Defaulted here because the header only forward-declares RegexCache, and destroying the
// unique_ptr needs the complete type.
Passable::~Passable() = default;

Functions::RegexCache& Passable::getRegexCache()
{
    // The cache is never replaced once made, so the returned reference holds for as long as this
    // object lives.
    if (!regexCache) {
        regexCache = std::make_unique<Functions::RegexCache>();
    }
    return *regexCache;
}

// Callers that copied the old pointer keep the old manager; a reference taken from the getter sees
// the new one.
void Passable::setErrorManager(std::shared_ptr<ErrorReporting::ErrorManager> newErrorManager)
{
    errorManager = std::move(newErrorManager);
}

void Passable::setErrorFactory(std::shared_ptr<ErrorReporting::ErrorFactory> newErrorFactory)
{
    errorFactory = std::move(newErrorFactory);
}

void Passable::setStackTraceManager(std::shared_ptr<ErrorReporting::StackTraceManager> newStackTraceManager)
{
    stackTraceManager = std::move(newStackTraceManager);
}

} // namespace OrvoInterpreter
