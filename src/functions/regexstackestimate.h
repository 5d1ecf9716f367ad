// RegexStackEstimate: an upper bound on the stack the standard regular-expression
// engine takes to match a pattern, read from the pattern's text.
#pragma once

#include <cstddef>
#include <string>

namespace OrvoInterpreter::Functions {

class RegexStackEstimate {
public:
    // Reads the pattern the way the standard ECMAScript compiler does. Any text is
    // taken: for one that does not compile the estimate means nothing, but the
    // reading still refuses, by the compiler's own regex_error, a number that the
    // compiler would read with overflow.
    explicit RegexStackEstimate(const std::string& pattern);

    // Bytes of stack that matching a subject of length bytes may take at most.
    double bytesFor(std::size_t length) const { return perCharacter * static_cast<double>(length) + fixed; }
    // Bytes of stack that compiling the pattern may take at most: the compiler
    // reads each level of nested groups by recursion.
    double compileBytes() const { return compiling; }

private:
    double perCharacter = 0;
    double fixed = 0;
    double compiling = 0;
};

} // namespace OrvoInterpreter::Functions
