// NameableObject: the name shared by nodes, functions and values; kept
// non-virtual so that it adds nothing but the text to each object.
#pragma once

#include <string>
#include <utility>

namespace OrvoInterpreter {

class NameableObject {
public:
    NameableObject() = default;
    explicit NameableObject(std::string name) : name(std::move(name)) {}

    const std::string& getName() const { return name; }
    void setName(std::string newName) { name = std::move(newName); }

private:
    std::string name;
};

} // namespace OrvoInterpreter
