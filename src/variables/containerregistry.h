// ContainerRegistry: the tables, references and constants of one run, the
// values that hold other values. Shared pointers alone never free values that
// hold each other (t + t, r = ref(r), t[0] = ref(t)): the registry frees those
// that the script can no longer reach while the run goes on, and empties every
// one still alive when the run ends, so that none of them, and with them the
// run's context, outlives the run.
//
// A collection needs no list of roots. It counts, for each container, the
// owners that are containers of the registry and compares that with all its
// owners (the use count): a container with any other owner (a variable, a
// node's literal, a built-in's argument, a shared pointer of the code at work)
// is alive, and so is everything it reaches. The rest are held only by one
// another: they are emptied and their values released.
//
// A collection runs when a container is made, before it joins, once the
// registry has doubled since the last one. That point is sound because the
// interpreter holds a shared pointer to each value it works on, or reaches it
// down through containers from one (a copy, a listing or a sort walking a
// table): whatever code can still touch is reached from an owner outside the
// containers. Code must not keep a raw pointer to a value across the making of
// a container once the owners that led to it may have let go of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace OrvoInterpreter::Variables {

class Variable;

class ContainerRegistry {
public:
    using VariablePointer = std::shared_ptr<Variable>;

    // Sees the values a container holds, and leaves them all or takes them all.
    // Tables that copied one another may share their entries: a visit that
    // counts or marks sees shared entries once per pass, and one that takes
    // takes them from their last holder, the others letting go of them.
    class HeldVisitor {
    public:
        virtual void visit(VariablePointer& held) = 0;
        bool takes() const { return taking; }
        unsigned pass() const { return passNumber; }

    protected:
        HeldVisitor(bool taking, unsigned passNumber) : taking(taking), passNumber(passNumber) {}
        ~HeldVisitor() = default;

    private:
        bool taking;
        unsigned passNumber;
    };

    // The hook a container value carries; linking is intrusive so that making a
    // table or a reference costs no allocation here.
    class Member {
    public:
        Member(const Member&) = delete;
        Member& operator=(const Member&) = delete;

        // The three kinds of container. The hook names its kind instead of
        // carrying a table of virtual functions: a small table then takes
        // eight bytes less. Each kind has a visitHeld(HeldVisitor&) that shows
        // the visitor every value the container holds, once per place that
        // holds it: the collector's counts rely on that being exact. A
        // container whose values were moved out is only destroyed afterwards.
        enum class Kind : unsigned char { Table, Reference, Constant };

    protected:
        explicit Member(Kind kind) : kind(kind) {}
        ~Member() = default;

    private:
        friend class ContainerRegistry;
        // Idle outside a collection; Unseen until a container is found to hold
        // this one; Counted once it has been, with the owners left after the
        // containers' ones in outsideOwners; Kept when reached from outside.
        enum class Mark : unsigned char { Idle, Unseen, Counted, Kept };

        Member* previous = nullptr;
        Member* next = nullptr;
        long outsideOwners = 0;
        // The values the member showed in the pass that counts owners: taking
        // the garbage's values then needs no pass of its own to size the list.
        // Four bytes are enough, as each value held takes a cell of sixteen at
        // least, and they leave the derived class room in this hook's padding.
        std::uint32_t heldCount = 0;
        Mark mark = Mark::Idle;
        Kind kind;
    };

    ContainerRegistry() = default;
    ContainerRegistry(const ContainerRegistry&) = delete;
    ContainerRegistry& operator=(const ContainerRegistry&) = delete;

    // Joins a container under construction, collecting first when it is time.
    void link(Member* member) noexcept;
    // Leaves a member that never joined as it is.
    void unlink(Member* member) noexcept;
    // Frees the containers that only containers hold and nothing outside them
    // reaches. Without memory for its bookkeeping it frees nothing.
    void collect() noexcept;
    // Empties every container still alive. Nothing may run on the values afterwards.
    void releaseAll() noexcept;

    std::size_t size() const { return linked; }

#ifdef ORVO_FUZZING
    // Fuzzed scripts are small: they meet collections at every kind of point
    // only when collections start from the first few containers.
    static constexpr std::size_t collectionFloor = 2;
#else
    // Below this many containers a run never collects: a collection of a few
    // thousand costs less than the memory such garbage holds is worth.
    static constexpr std::size_t collectionFloor = 8192;
#endif

private:
    // The visitHeld of the container whose hook member is.
    static void visitHeld(Member& member, HeldVisitor& visitor);
    void collectOrThrow();
    void countContainerOwners();
    void keepReachable();
    std::vector<VariablePointer> takeGarbage();
    void resetMarks() noexcept;
    static void release(std::vector<VariablePointer>& held) noexcept;

    Member* first = nullptr;
    std::size_t linked = 0;
    std::size_t nextCollection = collectionFloor;
    // Numbers the visits, from 1; shared entries remember the last that saw them.
    unsigned passes = 0;
    bool collecting = false;
};

} // namespace OrvoInterpreter::Variables
