#include "errorreporting/errors.h"

#include <utility>

namespace OrvoInterpreter::ErrorReporting {

void ErrorManager::add(std::shared_ptr<Error> error)
{
    errors.push_back(std::move(error));
}

void ErrorManager::add(const std::string& text)
{
    errors.push_back(std::make_shared<Error>(ErrorTypes::ERROR, text));
}

void ErrorManager::removeAll()
{
    errors.clear();
}

void ErrorManager::set(std::vector<std::shared_ptr<Error>> newErrors)
{
    errors = std::move(newErrors);
}

} // namespace OrvoInterpreter::ErrorReporting
