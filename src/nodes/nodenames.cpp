#include "nodes/nodenames.h"

#include <mutex>
#include <unordered_set>

namespace OrvoInterpreter::Nodes {

const std::string& NodeNames::intern(const std::string& name)
{
    // Never destroyed, so that no node outlives its name, whatever the order in
    // which threads and static objects go. Its elements never move.
    static std::mutex* const guard = new std::mutex;
    static auto* const names = new std::unordered_set<std::string>;
    const std::lock_guard<std::mutex> lock(*guard);
    return *names->insert(name).first;
}

} // namespace OrvoInterpreter::Nodes
