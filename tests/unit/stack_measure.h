// The stack a piece of work takes: it runs on a thread whose stack starts untouched, and
// the lowest page it touched shows how deep it went.
#pragma once

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace StackMeasure {

inline void* runWork(void* argument)
{
    (*static_cast<const std::function<void()>*>(argument))();
    return nullptr;
}

// Bytes of stack that work took, on a stack of 256 MiB.
inline double bytesTaken(const std::function<void()>& work)
{
    constexpr std::size_t size = std::size_t{256} << 20;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* const region = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (region == MAP_FAILED) {
        ADD_FAILURE() << "no stack for the work";
        return 0;
    }
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstack(&attributes, region, size);
    pthread_t thread;
    EXPECT_EQ(pthread_create(&thread, &attributes, runWork, const_cast<std::function<void()>*>(&work)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    std::vector<unsigned char> resident(size / page);
    mincore(region, size, resident.data());
    std::size_t lowest = 0;
    while (lowest < resident.size() && !(resident[lowest] & 1)) {
        ++lowest;
    }
    munmap(region, size);
    return static_cast<double>(size - lowest * page);
}

} // namespace StackMeasure
