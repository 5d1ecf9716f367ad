// VariableNames: one shared copy of each variable name the parser met. A big script
// names the same few variables in millions of nodes, so a node's place holds a
// pointer to the name rather than a text of its own.
#pragma once

#include <string>

namespace OrvoInterpreter::Variables {

class VariableNames {
public:
    // The shared copy of name, the one NameableObject keeps; it lives as long as the process.
    static const std::string& intern(const std::string& name);
};

} // namespace OrvoInterpreter::Variables
