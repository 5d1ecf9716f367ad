// ErrorManager: the ordered list of a run's errors; it only grows during a
// run, so a non-zero count means every later step is a no-op.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "errorreporting/error.h"

namespace OrvoInterpreter::ErrorReporting {

class ErrorFactory;

class ErrorManager {
public:
    ErrorManager() = default;
    ErrorManager(const ErrorManager&) = delete;
    ErrorManager& operator=(const ErrorManager&) = delete;

    void add(std::shared_ptr<Error> error);
    // Records a bare text as kind ERROR without a location.
    void add(const std::string& text);
    // Records the error of a failed allocation, once per run: the failure may
    // recur while the run unwinds, and each level that catches it tries again.
    void addOutOfMemory(const ErrorFactory& factory);

    // A copy: changing it does not change the manager.
    std::vector<std::shared_ptr<Error>> get() const { return errors; }
    long count() const { return static_cast<long>(errors.size()); }
    // Asked by every node on entry, hence inline, and a plain load.
    bool any() const { return anyRecorded; }

    void removeAll();
    void set(std::vector<std::shared_ptr<Error>> newErrors);

private:
    // First, so that the entry check reads it at the object's own address.
    bool anyRecorded = false;
    std::vector<std::shared_ptr<Error>> errors;
    bool outOfMemoryRecorded = false;
};

} // namespace OrvoInterpreter::ErrorReporting
