// SpareNumbers: plain numbers that the calls of one function no longer need,
// kept for its next calls to bind instead of making new ones. A fixed array:
// keeping and taking one never allocates, and nothing else is needed of it.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter::Variables {

class SpareNumbers {
public:
    // Enough for the numbers a recursion hands up before they come back.
    static constexpr std::size_t capacity = 64;

    bool empty() const { return count == 0; }
    bool full() const { return count == capacity; }
    // Only while not full.
    void put(std::shared_ptr<Variable> number) noexcept { numbers[count++] = std::move(number); }
    // Only while not empty.
    std::shared_ptr<Variable> take() noexcept { return std::move(numbers[--count]); }

private:
    std::array<std::shared_ptr<Variable>, capacity> numbers;
    std::size_t count = 0;
};

} // namespace OrvoInterpreter::Variables
