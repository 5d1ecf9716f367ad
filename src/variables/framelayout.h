// FrameLayout: the numbered slots of a user-defined function's calls, one per
// name that its parameters and its body use, given out as the parser meets
// them, so that a variable node inside the function reaches its name in a
// call by index instead of by hashing it.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

namespace OrvoInterpreter::Variables {

class FrameLayout {
public:
    // The slot of name, given a new one the first time.
    std::size_t slotOf(const std::string& name);
    std::size_t size() const { return slots.size(); }

private:
    std::unordered_map<std::string, std::size_t> slots;
};

} // namespace OrvoInterpreter::Variables
