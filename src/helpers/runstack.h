// RunStack: runs a piece of work on a large stack of its own on the calling thread, and
// tells the code running there where that stack ends.
//
// A run needs far more stack than a process's main thread has. A thread of its own would
// give it that, but while a process has a second thread the standard library counts every
// shared pointer copy with an atomic operation, and a run makes such copies in every node;
// switching the calling thread onto a stack of its own keeps the process single-threaded.
#pragma once

#include <cstddef>
#include <functional>

namespace OrvoInterpreter::Helpers {

class RunStack {
public:
    // Runs work on a fresh stack of size bytes and returns true once it is done (an
    // exception it throws is passed on to the caller); false without running it when no
    // such stack can be made, or in sanitizer builds, whose stack checks do not follow a
    // switch of stacks.
    static bool run(std::size_t size, const std::function<void()>& work);

    // The lowest usable address and the size of the stack the caller runs on: the run
    // stack while work runs on one, otherwise the thread's own stack as the thread library
    // reports it. False when it cannot be found out. Inline: every call of a
    // user-defined function asks.
    static bool current(const char*& lowest, std::size_t& size)
    {
        if (activeLowest) {
            lowest = activeLowest;
            size = activeSize;
            return true;
        }
        return currentThread(lowest, size);
    }

private:
    // The stack that work started by run is on, on this thread; null outside run.
    static inline thread_local const char* activeLowest = nullptr;
    static inline thread_local std::size_t activeSize = 0;
    static bool currentThread(const char*& lowest, std::size_t& size);
};

} // namespace OrvoInterpreter::Helpers
