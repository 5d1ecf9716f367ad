// Variable: the interface of every run-time value; nodes, built-ins and the
// variable tables reach values only through these 42 operations and textView.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "nameableobject.h"
#include "variables/containerregistry.h"
#include "variables/vartype.h"

namespace OrvoInterpreter {
class Passable;
}

namespace OrvoInterpreter::Tokens {
class Token;
}

namespace OrvoInterpreter::ErrorReporting {
class Error;
}

namespace OrvoInterpreter::Variables {

// Operations never throw: a failure records one error in the run's
// ErrorManager (at the token passed, or at the value's own, always empty,
// token) and returns the empty pointer. Results are new objects with an empty
// name unless the operation says it hands out a stored object.
class Variable : public NameableObject {
public:
    using VariablePointer = std::shared_ptr<Variable>;
    using TokenPointer = std::shared_ptr<Tokens::Token>;
    using PassablePointer = std::shared_ptr<Passable>;

    explicit Variable(PassablePointer passable);
    Variable(PassablePointer passable, std::string name);
    Variable(PassablePointer passable, TokenPointer token);
    Variable(PassablePointer passable, std::string name, TokenPointer token);
    // Values are always owned through the concrete class, but a virtual
    // destructor keeps deletion through the interface sound as well.
    virtual ~Variable();

    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

    virtual VariablePointer getValue() = 0;
    virtual void setValue(double value) = 0;
    virtual void setValue(const std::string& value) = 0;
    virtual void setValue(long long value) = 0;
    virtual void setValue(const VariablePointer& value) = 0;
    virtual double toDouble() = 0;
    virtual long long toInt() = 0;
    virtual std::string toString() = 0;
    virtual std::string toJSON() = 0;
    virtual bool toBool() = 0;
    virtual Types::VarType getType() = 0;
    virtual bool isNumber() = 0;
    virtual bool isConst() = 0;
    virtual bool isArray() = 0;
    virtual bool isRef() = 0;
    virtual VariablePointer pow(const VariablePointer& other, const TokenPointer& token) = 0;
    virtual VariablePointer mul(const VariablePointer& other, const TokenPointer& token) = 0;
    virtual VariablePointer div(const VariablePointer& other, const TokenPointer& token) = 0;
    virtual VariablePointer mod(const VariablePointer& other, const TokenPointer& token) = 0;
    virtual VariablePointer add(const VariablePointer& other, const TokenPointer& token) = 0;
    virtual VariablePointer sub(const VariablePointer& other, const TokenPointer& token) = 0;
    virtual VariablePointer ifUnder(const VariablePointer& other, const TokenPointer& token) = 0;
    virtual VariablePointer ifUnderOrEqual(const VariablePointer& other, const TokenPointer& token) = 0;
    virtual VariablePointer ifOver(const VariablePointer& other, const TokenPointer& token) = 0;
    virtual VariablePointer ifOverOrEqual(const VariablePointer& other, const TokenPointer& token) = 0;
    virtual VariablePointer ifEqual(const VariablePointer& other, const TokenPointer& token) = 0;
    virtual VariablePointer ifNotEqual(const VariablePointer& other, const TokenPointer& token) = 0;
    virtual VariablePointer increment(const TokenPointer& token) = 0;
    virtual VariablePointer decrement(const TokenPointer& token) = 0;
    virtual VariablePointer count(const TokenPointer& token) = 0;
    virtual VariablePointer get(const std::string& key, const TokenPointer& token) = 0;
    virtual void set(const std::string& key, const VariablePointer& value, const TokenPointer& token) = 0;
    virtual void unset(const std::string& key, const TokenPointer& token) = 0;
    virtual VariablePointer clone(const TokenPointer& token) = 0;
    virtual VariablePointer bitwiseAnd(const VariablePointer& other, const TokenPointer& token) = 0;
    virtual VariablePointer bitwiseOr(const VariablePointer& other, const TokenPointer& token) = 0;
    virtual VariablePointer bitwiseXOR(const VariablePointer& other, const TokenPointer& token) = 0;
    virtual VariablePointer bitwiseComplement(const TokenPointer& token) = 0;
    virtual VariablePointer leftShift(const VariablePointer& other, const TokenPointer& token) = 0;
    virtual VariablePointer rightShift(const VariablePointer& other, const TokenPointer& token) = 0;
    virtual VariablePointer sort() = 0;
    virtual VariablePointer size() = 0;

    // The text toString gives, read where a text keeps it, so that a built-in
    // looking at a few bytes of a long text does not copy all of them. Other
    // values convert into scratch, with the errors toString records, and the
    // view shows scratch. Valid until the value (or the text it wraps or
    // refers to) or scratch changes: take it once the arguments have run.
    virtual std::string_view textView(std::string& scratch)
    {
        scratch = toString();
        return scratch;
    }

    // What storing value keeps: value->clone(token), or value itself when
    // nothing else holds it and its copy would not differ from it (no name, no
    // token): a number, a text, or a table whose copy would share its entries.
    // Storing a fresh result then copies nothing, and no holder can tell.
    static VariablePointer storedCopy(VariablePointer value, const TokenPointer& token);
    // A number or a text itself, not a constant, reference or table.
    static bool isPlainNumberOrText(const Variable& value);

    const PassablePointer& getPassable() const { return passable; }
    const TokenPointer& getToken() const { return token; }

protected:
    // Adds the record to the run's ErrorManager; out of line to keep the
    // refusal paths away from the hot ones.
    void record(std::shared_ptr<ErrorReporting::Error> error) const;

    // Containers (tables, constants, references) release what they hold
    // through this from their destructors. A script can nest values without
    // bound (a loop of let r = ref(r);), and plain member destruction would
    // then recurse once per level; this releases the nested values in a loop.
    static void releaseNested(VariablePointer& held) noexcept;
    friend class ContainerRegistry;
    friend class TableSlot;

    // Values that can hold others register with the run, whose collector
    // frees those that hold one another and that the script no longer reaches.
    void track(ContainerRegistry::Member* member);
    void untrack(ContainerRegistry::Member* member) noexcept;

    TokenPointer token;
    PassablePointer passable;
    // One for all values: a member would add its construction and destruction
    // to every number that arithmetic makes.
    static inline const VariablePointer emptyResult{};

private:
    // The registry's hook of a value that can hold others, for the collector.
    virtual ContainerRegistry::Member* containerMember() noexcept { return nullptr; }
};

using VariablePointer = Variable::VariablePointer;

} // namespace OrvoInterpreter::Variables
