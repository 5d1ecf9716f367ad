// Passable: the context of one run, shared by every node, value, scope and
// function so that all of them record into the same error and trace lists.
#pragma once

#include <memory>

#include "variables/containerregistry.h"

namespace OrvoInterpreter {

namespace ErrorReporting {
class ErrorManager;
class ErrorFactory;
class StackTraceManager;
} // namespace ErrorReporting

namespace Functions {
class RegexCache;
}

class Passable {
public:
    Passable();
    Passable(std::shared_ptr<ErrorReporting::ErrorManager> errorManager,
             std::shared_ptr<ErrorReporting::ErrorFactory> errorFactory,
             std::shared_ptr<ErrorReporting::StackTraceManager> stackTraceManager);
    ~Passable();
    Passable(const Passable&) = delete;
    Passable& operator=(const Passable&) = delete;

    const std::shared_ptr<ErrorReporting::ErrorManager>& getErrorManager() const { return errorManager; }
    const std::shared_ptr<ErrorReporting::ErrorFactory>& getErrorFactory() const { return errorFactory; }
    const std::shared_ptr<ErrorReporting::StackTraceManager>& getStackTraceManager() const
    {
        return stackTraceManager;
    }

    Variables::ContainerRegistry& getContainerRegistry() { return containers; }
    // Made at the first regular-expression call: most runs make none.
    Functions::RegexCache& getRegexCache();

    void setErrorManager(std::shared_ptr<ErrorReporting::ErrorManager> newErrorManager);
    void setErrorFactory(std::shared_ptr<ErrorReporting::ErrorFactory> newErrorFactory);
    void setStackTraceManager(std::shared_ptr<ErrorReporting::StackTraceManager> newStackTraceManager);

private:
    std::shared_ptr<ErrorReporting::ErrorManager> errorManager;
    std::shared_ptr<ErrorReporting::ErrorFactory> errorFactory;
    std::shared_ptr<ErrorReporting::StackTraceManager> stackTraceManager;
    Variables::ContainerRegistry containers;
    std::unique_ptr<Functions::RegexCache> regexCache;
};

} // namespace OrvoInterpreter
