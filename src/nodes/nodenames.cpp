#include "nodes/nodenames.h"

#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace OrvoInterpreter::Nodes {

NodeNames::Number NodeNames::intern(const std::string& name)
{
    // Never destroyed, so that no node outlives its name, whatever the order in
    // which threads and static objects go. The map's elements never move.
    static std::mutex* const guard = new std::mutex;
    static auto* const numbers = new std::unordered_map<std::string, Number>;
    const std::lock_guard<std::mutex> lock(*guard);
    if (const auto found = numbers->find(name); found != numbers->end()) {
        return found->second;
    }
    if (numbers->size() >= capacity) {
        throw std::length_error("too many kinds of node");
    }
    const auto number = static_cast<Number>(numbers->size());
    const auto stored = numbers->emplace(name, number).first;
    slots[number] = &stored->first;
    return number;
}

} // namespace OrvoInterpreter::Nodes
