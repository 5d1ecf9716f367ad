#include "errorreporting/errors.h"

#include <utility>

#include "errorreporting/errorfactory.h"

namespace OrvoInterpreter::ErrorReporting {

void ErrorManager::add(std::shared_ptr<Error> error)
{
    errors.push_back(std::move(error));
    anyRecorded = true;
}

void ErrorManager::add(const std::string& text)
{
    errors.push_back(std::make_shared<Error>(ErrorTypes::ERROR, text));
    anyRecorded = true;
}

void ErrorManager::addOutOfMemory(const ErrorFactory& factory)
{
    if (outOfMemoryRecorded) {
        return;
    }
    add(factory.outOfMemory());
    outOfMemoryRecorded = true;
}

void ErrorManager::removeAll()
{
    errors.clear();
    anyRecorded = false;
    outOfMemoryRecorded = false;
}

void ErrorManager::set(std::vector<std::shared_ptr<Error>> newErrors)
{
    errors = std::move(newErrors);
    anyRecorded = !errors.empty();
    outOfMemoryRecorded = false;
}

} // namespace OrvoInterpreter::ErrorReporting
