// StackTraceManager: the last-in-first-out stack of a run's trace entries.
#pragma once

#include <memory>
#include <stack>

#include "errorreporting/stacktrace.h"

namespace OrvoInterpreter::ErrorReporting {

class StackTraceManager {
public:
    StackTraceManager() = default;
    StackTraceManager(const StackTraceManager&) = delete;
    StackTraceManager& operator=(const StackTraceManager&) = delete;

    void push(std::shared_ptr<StackTrace> entry);
    // Does nothing on an empty stack.
    void pop();
    // The empty pointer on an empty stack.
    std::shared_ptr<StackTrace> top() const;
    bool isEmpty() const { return entries.empty(); }

private:
    std::stack<std::shared_ptr<StackTrace>> entries;
};

} // namespace OrvoInterpreter::ErrorReporting
