/*
 * Keeps trace entries in a stack of shared pointers whose newest entry is the first to leave.
 */
#include "errorreporting/stacktracemanager.h"

#include <utility>

namespace OrvoInterpreter::ErrorReporting {

void StackTraceManager::push(std::shared_ptr<StackTrace> entry)
{
    entries.push(std::move(entry));
}

void StackTraceManager::pop()
{
    if (!entries.empty()) {
        entries.pop();
    }
}

std::shared_ptr<StackTrace> StackTraceManager::top() const
{
    // std::stack's own top has undefined behaviour when empty.
    if (entries.empty()) {
        return nullptr;
    }
    return entries.top();
}

} // namespace OrvoInterpreter::ErrorReporting
