// An address-space limit for a test's child process, so that an allocation
// fails long before memory runs out; not for the sanitizer builds.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>

namespace AddressSpaceLimit {

// The sanitizers reserve terabytes of shadow memory, which no limit leaves room for.
inline bool unavailable()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
    return __has_feature(address_sanitizer);
#else
    return false;
#endif
}

// Leaves headroom bytes beyond what the process has mapped now; false when it cannot be set.
inline bool leave(std::size_t headroom)
{
    std::size_t pages = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) {
        return false;
    }
    const bool measured = std::fscanf(statm, "%zu", &pages) == 1;
    std::fclose(statm);
    const rlimit limit{pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + headroom, RLIM_INFINITY};
    return measured && setrlimit(RLIMIT_AS, &limit) == 0;
}

} // namespace AddressSpaceLimit
