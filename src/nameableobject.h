// NameableObject: the name shared by nodes, functions and values; kept
// non-virtual so that it adds nothing but a pointer to its text to each object.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace OrvoInterpreter {

class NameableObject {
public:
    NameableObject() = default;
    explicit NameableObject(std::string name) { setName(std::move(name)); }
    NameableObject(const NameableObject& other) { setName(other.getName()); }
    NameableObject& operator=(const NameableObject& other)
    {
        if (this != &other) {
            setName(other.getName());
        }
        return *this;
    }
    ~NameableObject() = default;

    const std::string& getName() const { return name ? *name : noName; }
    void setName(std::string newName)
    {
        if (name) {
            *name = std::move(newName);
        } else if (!newName.empty()) {
            name = std::make_unique<std::string>(std::move(newName));
        }
    }

private:
    // Most values never get a name: an empty pointer costs a quarter of the
    // bytes of an empty string in every one of them.
    static inline const std::string noName;
    std::unique_ptr<std::string> name;
};

} // namespace OrvoInterpreter
