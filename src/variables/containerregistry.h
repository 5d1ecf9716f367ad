// ContainerRegistry: the tables and references of one run, so that the end of the
// run can break the cycles a script may build (t + t, r = ref(r)). Shared pointers
// alone would keep such values, and with them the run's context, alive for ever.
#pragma once

#include <memory>
#include <vector>

namespace OrvoInterpreter::Variables {

class Variable;

class ContainerRegistry {
public:
    // The hook a container value carries; linking is intrusive so that making a
    // table or a reference costs no allocation here.
    class Member {
    public:
        Member(const Member&) = delete;
        Member& operator=(const Member&) = delete;

    protected:
        Member() = default;
        ~Member() = default;
        // Hands every value the container holds to the sink, leaving it empty.
        virtual void surrenderContents(std::vector<std::shared_ptr<Variable>>& sink) = 0;

    private:
        friend class ContainerRegistry;
        Member* previous = nullptr;
        Member* next = nullptr;
    };

    ContainerRegistry() = default;
    ContainerRegistry(const ContainerRegistry&) = delete;
    ContainerRegistry& operator=(const ContainerRegistry&) = delete;

    void link(Member* member) noexcept;
    void unlink(Member* member) noexcept;
    // Empties every container still alive. Nothing may run on the values afterwards.
    void releaseAll();

private:
    Member* first = nullptr;
};

} // namespace OrvoInterpreter::Variables
