// Debug: the trace hook of nodes; it does nothing and must cost nothing.
#pragma once

#include <string_view>

namespace OrvoInterpreter::ErrorReporting {

class Debug {
public:
    static void print(std::string_view) {}
};

} // namespace OrvoInterpreter::ErrorReporting
