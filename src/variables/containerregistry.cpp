#include "variables/containerregistry.h"

#include "variables/variable.h"

namespace OrvoInterpreter::Variables {

void ContainerRegistry::link(Member* member) noexcept
{
    member->previous = nullptr;
    member->next = first;
    if (first) {
        first->previous = member;
    }
    first = member;
}

void ContainerRegistry::unlink(Member* member) noexcept
{
    if (member->previous) {
        member->previous->next = member->next;
    } else if (first == member) {
        first = member->next;
    }
    if (member->next) {
        member->next->previous = member->previous;
    }
    member->previous = nullptr;
    member->next = nullptr;
}

void ContainerRegistry::releaseAll()
{
    // Collect first and release afterwards: releasing destroys containers, which
    // unlink themselves, and the walk must not meet a container mid-destruction.
    std::vector<std::shared_ptr<Variable>> held;
    for (Member* member = first; member; member = member->next) {
        member->surrenderContents(held);
    }
    while (!held.empty()) {
        Variable::releaseNested(held.back());
        held.pop_back();
    }
}

} // namespace OrvoInterpreter::Variables
