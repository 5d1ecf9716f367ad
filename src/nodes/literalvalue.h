// LiteralValue: turns a literal's source text into the value its node keeps,
// and prints a literal back for the formatter.
#pragma once

#include <memory>
#include <string>

namespace OrvoInterpreter {
class Passable;
}

namespace OrvoInterpreter::Variables {
class Variable;
}

namespace OrvoInterpreter::Nodes {

class LiteralValue {
public:
    // The kind the text suggests (number or text), then set from the text.
    static std::shared_ptr<Variables::Variable> build(const std::shared_ptr<Passable>& passable,
                                                       const std::string& text);
    // The text between double quotes, escaped so that it scans back unchanged.
    static std::string quoted(const std::string& text);
    // A number literal for the formatter: its number text where that scans back
    // as a literal of the same value (007 as 7), otherwise as written.
    static std::string numberSource(const std::string& written, bool quotedInSource);
    // A name for the formatter: as it is where it scans back as one token of
    // the same text, otherwise quoted, as the script can only have written it
    // (the parser takes a text literal before "(" or "[" as a name).
    static std::string name(const std::string& text);
};

} // namespace OrvoInterpreter::Nodes
