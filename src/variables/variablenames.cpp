#include "variables/variablenames.h"

#include <mutex>
#include <unordered_set>

namespace OrvoInterpreter::Variables {

const std::string& VariableNames::intern(const std::string& name)
{
    // Never destroyed, so that no place outlives its name, whatever the order in
    // which threads and static objects go. The set's elements never move.
    static std::mutex* const guard = new std::mutex;
    static auto* const names = new std::unordered_set<std::string>;
    const std::lock_guard<std::mutex> lock(*guard);
    return *names->insert(name).first;
}

} // namespace OrvoInterpreter::Variables
