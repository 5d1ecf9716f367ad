// TemporaryFileGuard: the hidden file that a replacement of a file's content writes
// first. While the guard holds one, a run ended by SIGINT or SIGTERM removes it before
// it ends as the signal would have ended it, so that no file is left behind that the
// script did not ask for.
#pragma once

#include <string>

namespace OrvoInterpreter::IO {

class TemporaryFileGuard {
public:
    TemporaryFileGuard() = default;
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;
    // Removes the file if it still holds one.
    ~TemporaryFileGuard();

    // Makes the file from the template as mkostemp does (the template takes the name)
    // and gives its open descriptor, or -1. The two signals are held back meanwhile, so
    // no moment passes in which the file exists and the guard does not know it.
    int create(std::string& pathTemplate);
    // Renames the file to target; from then on nothing is left to remove.
    bool renameTo(const std::string& target);
    // Removes the file now.
    void remove();

private:
    void release();

    std::string path;
    bool holding = false;
};

} // namespace OrvoInterpreter::IO
