// AllocationLimit: while one lives on a thread, every C++ allocation there counts against
// the run's step budget, and one larger than largestAllocation fails with std::bad_alloc,
// as on a machine whose memory has run out. A script that asks for gigabytes in one step
// (a text of 2^31 blanks, a replacement that multiplies a text) so ends with the
// out-of-memory error line instead of exhausting the fuzzer's memory limit.
#pragma once

#include <cstddef>

class AllocationLimit {
public:
    // Far above what the step budget lets a run build up, far below the fuzzer's memory limit.
    static constexpr std::size_t largestAllocation = std::size_t{64} << 20;

    AllocationLimit();
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;
    ~AllocationLimit();
};
