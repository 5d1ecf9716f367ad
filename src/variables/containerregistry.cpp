#include "variables/containerregistry.h"

#include <algorithm>
#include <new>
#include <utility>

#include "variables/constantvariable.h"
#include "variables/hashtablevariable.h"
#include "variables/refvariable.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Variables {

namespace {

using VariablePointer = ContainerRegistry::VariablePointer;

// Moves every value it is shown into the sink.
class Taker final : public ContainerRegistry::HeldVisitor {
public:
    Taker(std::vector<VariablePointer>& sink, unsigned pass) : HeldVisitor(true, pass), sink(sink) {}
    void visit(VariablePointer& held) override { sink.push_back(std::move(held)); }

private:
    std::vector<VariablePointer>& sink;
};

class Tally final : public ContainerRegistry::HeldVisitor {
public:
    explicit Tally(unsigned pass) : HeldVisitor(false, pass) {}
    std::size_t count = 0;
    void visit(VariablePointer&) override { ++count; }
};

} // namespace

void ContainerRegistry::link(Member* member) noexcept
{
    // Before the member joins: it is still being constructed, and the values
    // it already holds are owned from outside the registry until it has.
    if (linked >= nextCollection && !collecting) {
        collect();
    }
    member->previous = nullptr;
    member->next = first;
    if (first) {
        first->previous = member;
    }
    first = member;
    ++linked;
}

void ContainerRegistry::unlink(Member* member) noexcept
{
    if (!member->previous && first != member) {
        return;
    }
    if (member->previous) {
        member->previous->next = member->next;
    } else {
        first = member->next;
    }
    if (member->next) {
        member->next->previous = member->previous;
    }
    member->previous = nullptr;
    member->next = nullptr;
    --linked;
}

void ContainerRegistry::collect() noexcept
{
    collecting = true;
    try {
        collectOrThrow();
    } catch (const std::bad_alloc&) {
        resetMarks();
    }
    // Doubling keeps the work of all collections in proportion to the
    // containers made, however many stay alive.
    nextCollection = std::max(collectionFloor, 2 * linked);
    collecting = false;
}

void ContainerRegistry::collectOrThrow()
{
    countContainerOwners();
    keepReachable();
    std::vector<VariablePointer> held = takeGarbage();
    release(held);
}

void ContainerRegistry::visitHeld(Member& member, HeldVisitor& visitor)
{
    switch (member.kind) {
    case Member::Kind::Table:
        static_cast<HashTableVariable&>(member).visitHeld(visitor);
        return;
    case Member::Kind::Reference:
        static_cast<RefVariable&>(member).visitHeld(visitor);
        return;
    case Member::Kind::Constant:
        static_cast<ConstantVariable&>(member).visitHeld(visitor);
        return;
    }
}

void ContainerRegistry::countContainerOwners()
{
    // Members of another run, or not linked, stay Idle and are not counted:
    // their hold on a member here counts as an owner outside.
    for (Member* member = first; member; member = member->next) {
        member->mark = Member::Mark::Unseen;
    }
    class Counter final : public HeldVisitor {
    public:
        explicit Counter(unsigned pass) : HeldVisitor(false, pass) {}
        std::size_t shown = 0;
        void visit(VariablePointer& held) override
        {
            ++shown;
            Member* const member = held ? held->containerMember() : nullptr;
            if (!member || member->mark == Member::Mark::Idle) {
                return;
            }
            if (member->mark == Member::Mark::Unseen) {
                member->mark = Member::Mark::Counted;
                member->outsideOwners = held.use_count();
            }
            --member->outsideOwners;
        }
    } counter(++passes);
    for (Member* member = first; member; member = member->next) {
        counter.shown = 0;
        visitHeld(*member, counter);
        member->heldCount = static_cast<std::uint32_t>(counter.shown);
    }
}

void ContainerRegistry::keepReachable()
{
    class Marker final : public HeldVisitor {
    public:
        explicit Marker(unsigned pass) : HeldVisitor(false, pass) {}
        std::vector<Member*> pending;
        void visit(VariablePointer& held) override
        {
            Member* const member = held ? held->containerMember() : nullptr;
            if (member && member->mark == Member::Mark::Counted) {
                member->mark = Member::Mark::Kept;
                pending.push_back(member);
            }
        }
    } marker(++passes);
    for (Member* member = first; member; member = member->next) {
        // Held by no container, or by something besides containers.
        const bool ownedOutside = member->mark == Member::Mark::Unseen ||
                                  (member->mark == Member::Mark::Counted && member->outsideOwners != 0);
        if (!ownedOutside) {
            continue;
        }
        member->mark = Member::Mark::Kept;
        marker.pending.push_back(member);
        while (!marker.pending.empty()) {
            Member* const reached = marker.pending.back();
            marker.pending.pop_back();
            visitHeld(*reached, marker);
        }
    }
}

std::vector<ContainerRegistry::VariablePointer> ContainerRegistry::takeGarbage()
{
    std::vector<Member*> garbage;
    // At least as many as the garbage holds: entries shared by several
    // tables were counted once, at whichever visited them first.
    std::size_t count = 0;
    for (Member* member = first; member; member = member->next) {
        if (member->mark == Member::Mark::Counted) {
            garbage.push_back(member);
            count += member->heldCount;
        } else {
            member->mark = Member::Mark::Idle;
        }
    }
    // Everything that can fail is done before the first value moves. Moving
    // destroys nothing: the values are released only once all are taken.
    std::vector<VariablePointer> held;
    held.reserve(count);
    Taker taker(held, ++passes);
    for (Member* member : garbage) {
        visitHeld(*member, taker);
        member->mark = Member::Mark::Idle;
    }
    return held;
}

void ContainerRegistry::resetMarks() noexcept
{
    for (Member* member = first; member; member = member->next) {
        member->mark = Member::Mark::Idle;
    }
}

void ContainerRegistry::releaseAll() noexcept
{
    // Collect first and release afterwards: releasing destroys containers, which
    // unlink themselves, and the walk must not meet a container mid-destruction.
    // The list is sized first, so that taking the values cannot fail halfway.
    std::vector<VariablePointer> held;
    try {
        Tally tally(++passes);
        for (Member* member = first; member; member = member->next) {
            visitHeld(*member, tally);
        }
        held.reserve(tally.count);
    } catch (const std::bad_alloc&) {
        // Without room for the list nothing is taken: the containers that hold
        // themselves stay, as after a collection that could not run.
        return;
    }
    Taker taker(held, ++passes);
    for (Member* member = first; member; member = member->next) {
        visitHeld(*member, taker);
    }
    release(held);
}

void ContainerRegistry::release(std::vector<VariablePointer>& held) noexcept
{
    while (!held.empty()) {
        Variable::releaseNested(held.back());
        held.pop_back();
    }
}

} // namespace OrvoInterpreter::Variables
