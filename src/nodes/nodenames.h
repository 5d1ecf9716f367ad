// NodeNames: one shared copy of each node class name. Every node of a kind has the
// same name, so a node holds a pointer to it rather than a text of its own.
#pragma once

#include <string>

namespace OrvoInterpreter::Nodes {

class NodeNames {
public:
    // The shared copy of name; it lives as long as the process.
    static const std::string& intern(const std::string& name);
};

} // namespace OrvoInterpreter::Nodes
