#include "io/temporaryfileguard.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace OrvoInterpreter::IO {

namespace {

constexpr int guardedSignals[] = {SIGINT, SIGTERM};

// What the handler removes, in storage that a signal handler may read: the name of the
// file held now, or an empty text. Runs have one thread; the guards do not nest.
char pendingPath[PATH_MAX + 1];
struct sigaction previous[sizeof(guardedSignals) / sizeof(guardedSignals[0])];
bool installed[sizeof(guardedSignals) / sizeof(guardedSignals[0])];

void removeAndEnd(int signal)
{
    if (pendingPath[0] != '\0') {
        ::unlink(pendingPath);
    }
    // The handler is reset to the default by now, and not held back inside itself.
    ::raise(signal);
}

// Holds the two signals back on this thread for as long as it lives.
class HeldSignals {
public:
    HeldSignals()
    {
        sigset_t set;
        sigemptyset(&set);
        for (const int signal : guardedSignals) {
            sigaddset(&set, signal);
        }
        pthread_sigmask(SIG_BLOCK, &set, &saved);
    }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
    ~HeldSignals() { pthread_sigmask(SIG_SETMASK, &saved, nullptr); }

private:
    sigset_t saved;
};

void installHandlers()
{
    for (std::size_t index = 0; index < sizeof(guardedSignals) / sizeof(guardedSignals[0]); ++index) {
        struct sigaction current {};
        installed[index] = false;
        // A signal that the process was told to ignore stays ignored.
        if (::sigaction(guardedSignals[index], nullptr, &current) != 0 || current.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction handler {};
        handler.sa_handler = removeAndEnd;
        sigemptyset(&handler.sa_mask);
        handler.sa_flags = SA_RESETHAND | SA_NODEFER;
        installed[index] = ::sigaction(guardedSignals[index], &handler, &previous[index]) == 0;
    }
}

void restoreHandlers()
{
    for (std::size_t index = 0; index < sizeof(guardedSignals) / sizeof(guardedSignals[0]); ++index) {
        if (installed[index]) {
            ::sigaction(guardedSignals[index], &previous[index], nullptr);
            installed[index] = false;
        }
    }
}

} // namespace

TemporaryFileGuard::~TemporaryFileGuard()
{
    remove();
}

int TemporaryFileGuard::create(std::string& pathTemplate)
{
    if (pathTemplate.size() > PATH_MAX) {
        return -1;
    }
    const HeldSignals held;
    const int descriptor = ::mkostemp(pathTemplate.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return -1;
    }
    path = pathTemplate;
    std::memcpy(pendingPath, path.c_str(), path.size() + 1);
    installHandlers();
    holding = true;
    return descriptor;
}

bool TemporaryFileGuard::renameTo(const std::string& target)
{
    const HeldSignals held;
    if (!holding || ::rename(path.c_str(), target.c_str()) != 0) {
        return false;
    }
    release();
    return true;
}

void TemporaryFileGuard::remove()
{
    const HeldSignals held;
    if (holding) {
        ::unlink(path.c_str());
        release();
    }
}

void TemporaryFileGuard::release()
{
    pendingPath[0] = '\0';
    restoreHandlers();
    holding = false;
}

} // namespace OrvoInterpreter::IO
