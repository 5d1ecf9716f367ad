// Function: the abstract callable behind every name a script can call; it
// receives its argument nodes unevaluated and evaluates them itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "nameableobject.h"
#include "variables/result.h"

namespace OrvoInterpreter {
class Passable;
}

namespace OrvoInterpreter::Tokens {
class Token;
}


namespace OrvoInterpreter::Variables {
class Scope;
}

namespace OrvoInterpreter::Nodes {
class Node;
struct Leaf;
} // namespace OrvoInterpreter::Nodes

namespace OrvoInterpreter::Functions {

class Function : public NameableObject {
public:
    using VariablePointer = std::shared_ptr<Variables::Variable>;
    using ScopePointer = std::shared_ptr<Variables::Scope>;
    using TokenPointer = std::shared_ptr<Tokens::Token>;
    using NodeList = std::vector<std::shared_ptr<Nodes::Node>>;

    // Empty own name; a built-in sets its own, a user-defined function its declared one.
    explicit Function(std::shared_ptr<Passable> passable);
    Function(const Function&) = delete;
    Function& operator=(const Function&) = delete;

    // One call. Arguments are evaluated in the caller's scopes; failures are
    // recorded at callToken and give the empty result; nothing is thrown. A
    // plain number may come bare: it is a new number, which nothing else holds.
    virtual Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                      const ScopePointer& localScope, const NodeList& argumentNodes) = 0;
    // The same call as the call node makes it. With argumentLeaves (one per
    // argument node) the caller's entry check has just passed, so that the
    // leaves among the arguments may be read in place (see Nodes::Leaf).
    virtual Variables::Result call(const TokenPointer& callToken, const ScopePointer& globalScope,
                                   const ScopePointer& localScope, const NodeList& argumentNodes,
                                   const Nodes::Leaf* argumentLeaves = nullptr)
    {
        (void)argumentLeaves;
        return execute(callToken, globalScope, localScope, argumentNodes);
    }
    // Own name, "(", the non-empty argument texts each followed by "," unless last, ")".
    virtual std::string toString(const NodeList& argumentNodes);
    // For the number code: the routine a built-in of one number applies to give
    // its result, the one its execute applies; null for every other function.
    using NumberRoutine = double (*)(double);
    virtual NumberRoutine numberRoutine() const { return nullptr; }
    // For the number code: whether the built-in of one argument gives a
    // table's entry count for a table, as Count::plainCount gives it.
    virtual bool countsTables() const { return false; }
    // For the number code: whether the built-in of one argument gives the
    // code of a one-letter text, as Asc::code gives it.
    virtual bool givesLetterCodes() const { return false; }
    virtual ~Function() = default;

    const std::shared_ptr<Passable>& getPassable() const { return passable; }

protected:
    std::shared_ptr<Passable> passable;
    // Never assigned: what a function returns when it has no value to give.
    VariablePointer emptyResult;
};

} // namespace OrvoInterpreter::Functions
