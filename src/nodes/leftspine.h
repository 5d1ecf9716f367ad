// LeftSpine: the nodes along a left-nested chain (a+b+c, a[1][2][3]) for one
// walk in a loop. The stack is per thread and reused, so a walk allocates
// nothing once warm; an operand evaluated during the walk may open a spine of
// its own above this one.
#pragma once

#include <cstddef>
#include <vector>

namespace OrvoInterpreter::Nodes {

template <typename NodeClass>
class LeftSpine {
public:
    LeftSpine() : stack(threadStack()), base(stack.size()) {}
    LeftSpine(const LeftSpine&) = delete;
    LeftSpine& operator=(const LeftSpine&) = delete;
    // Pops what this walk pushed, also when it is left by an exception.
    ~LeftSpine() { stack.resize(base); }

    void push(NodeClass* node) { stack.push_back(node); }
    NodeClass* bottom() const { return stack.back(); }

    // Visits the pushed nodes from the innermost outwards.
    template <typename Visit>
    void walkOutwards(Visit&& visit) const
    {
        // By index: a nested walk may grow the vector meanwhile.
        for (std::size_t index = stack.size(); index-- > base;) {
            visit(*stack[index]);
        }
    }

private:
    static std::vector<NodeClass*>& threadStack()
    {
        thread_local std::vector<NodeClass*> nodes;
        return nodes;
    }

    std::vector<NodeClass*>& stack;
    std::size_t base;
};

} // namespace OrvoInterpreter::Nodes
