// RunStack: the switch onto a stack of its own through the C library's user contexts.
#include "helpers/runstack.h"

#include <pthread.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <exception>

namespace OrvoInterpreter::Helpers {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool switchingWorks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool switchingWorks = false;
#else
constexpr bool switchingWorks = true;
#endif
#else
constexpr bool switchingWorks = true;
#endif

struct Launch {
    const std::function<void()>* work = nullptr;
    std::exception_ptr failure;
    ucontext_t caller{};
    ucontext_t callee{};
};

// makecontext passes only int arguments, so the entry finds its launch here.
thread_local Launch* launching = nullptr;

void enter()
{
    Launch& launch = *launching;
    // Nothing may unwind past this frame: it has no caller to unwind into.
    try {
        (*launch.work)();
    } catch (...) {
        launch.failure = std::current_exception();
    }
    // Returning resumes the caller through the context's link.
}

// An overflow must fault on this page rather than run into whatever lies below.
std::size_t guardSize()
{
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? static_cast<std::size_t>(page) : 4096;
}

struct ThreadStack {
    const char* lowest = nullptr;
    std::size_t size = 0;
    bool known = false;
};

ThreadStack measureThread()
{
    ThreadStack stack;
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) {
        return stack;
    }
    void* lowest = nullptr;
    std::size_t size = 0;
    stack.known = pthread_attr_getstack(&attributes, &lowest, &size) == 0 && lowest;
    pthread_attr_destroy(&attributes);
    stack.lowest = static_cast<const char*>(lowest);
    stack.size = size;
    return stack;
}

} // namespace

bool RunStack::run(std::size_t size, const std::function<void()>& work)
{
    if (!switchingWorks) {
        return false;
    }
    const std::size_t guard = guardSize();
    void* const region = mmap(nullptr, size + guard, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (region == MAP_FAILED) {
        return false;
    }
    char* const base = static_cast<char*>(region);
    Launch launch;
    launch.work = &work;
    if (mprotect(base, guard, PROT_NONE) != 0 || getcontext(&launch.callee) != 0) {
        munmap(region, size + guard);
        return false;
    }
    launch.callee.uc_stack.ss_sp = base + guard;
    launch.callee.uc_stack.ss_size = size;
    launch.callee.uc_link = &launch.caller;
    makecontext(&launch.callee, enter, 0);

    // A run started from inside another keeps the outer one's bounds for afterwards.
    const char* const outerLowest = activeLowest;
    const std::size_t outerSize = activeSize;
    Launch* const outerLaunch = launching;
    activeLowest = base + guard;
    activeSize = size;
    launching = &launch;
    const bool switched = swapcontext(&launch.caller, &launch.callee) == 0;
    activeLowest = outerLowest;
    activeSize = outerSize;
    launching = outerLaunch;
    munmap(region, size + guard);
    if (!switched) {
        return false;
    }
    if (launch.failure) {
        std::rethrow_exception(launch.failure);
    }
    return true;
}

bool RunStack::currentThread(const char*& lowest, std::size_t& size)
{
    // A thread's stack stays where it is for the thread's life; asking costs a read of
    // the process's memory map on the main thread, so it is asked once.
    thread_local const ThreadStack thread = measureThread();
    lowest = thread.lowest;
    size = thread.size;
    return thread.known;
}

} // namespace OrvoInterpreter::Helpers
