// NameableObject: the name shared by nodes, functions and values; kept
// non-virtual so that it adds nothing but a pointer to its text to each object.
#pragma once

#include <string>
#include <string_view>

namespace OrvoInterpreter {

class NameableObject {
public:
    NameableObject() = default;
    explicit NameableObject(std::string_view name) : name(intern(name)) {}
    NameableObject(const NameableObject& other) = default;
    NameableObject& operator=(const NameableObject& other) = default;
    ~NameableObject() = default;

    const std::string& getName() const { return name ? *name : noName; }
    // The name other has, without looking the text up again.
    void takeNameOf(const NameableObject& other) { name = other.name; }
    void setName(std::string_view newName)
    {
        // Taking a name away, as copies do, needs no look-up.
        if (newName.empty()) {
            name = nullptr;
            return;
        }
        if (!name || *name != newName) {
            name = intern(newName);
        }
    }

    // The one kept copy of a text, for a holder that names many objects with it:
    // adoptName then names an object with it without looking the text up.
    static const std::string& keptText(std::string_view text)
    {
        const std::string* const kept = intern(text);
        return kept ? *kept : noName;
    }
    void adoptName(const std::string& kept) { name = kept.empty() ? nullptr : &kept; }

private:
    // Names are the script's own words (variables, parameters, functions and
    // the tables and references named after them), few and set again and
    // again: each text is kept once for the life of the process, and an
    // object holds a pointer to it, so that naming a value costs no
    // allocation. The empty name is no pointer at all.
    static const std::string* intern(std::string_view text);
    static inline const std::string noName;
    const std::string* name = nullptr;
};

} // namespace OrvoInterpreter
