// NodeNames: one shared copy of each node class name. Every node of a kind has the
// same name, so a node holds the small number of its name rather than a text or a
// pointer of its own: a big script has millions of nodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace OrvoInterpreter::Nodes {

class NodeNames {
public:
    using Number = std::uint16_t;
    // The kinds of node are a few dozen.
    static constexpr std::size_t capacity = 1024;

    // The number of name's shared copy, which lives as long as the process.
    static Number intern(const std::string& name);
    // A number's slot is written once, before any node holds that number, and
    // never again; so a node's name is read without a lock.
    static const std::string& name(Number number) { return *slots[number]; }

private:
    static inline const std::string* slots[capacity] = {};
};

} // namespace OrvoInterpreter::Nodes
