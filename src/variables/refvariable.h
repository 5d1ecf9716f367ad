// RefVariable: stands for a shared target object, so that changes made in
// place through the reference or through any other holder are seen by all.
#pragma once

#include <string>
#include <string_view>

#include "variables/containerregistry.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Variables {

class RefVariable final : public Variable, private ContainerRegistry::Member {
public:
    // The target must exist; the reference takes its name.
    RefVariable(PassablePointer passable, VariablePointer target);
    RefVariable(PassablePointer passable, VariablePointer target, TokenPointer token);
    ~RefVariable() override;

    // A new reference, in pooled memory.
    static VariablePointer create(const PassablePointer& passable, VariablePointer target);
    // Whether a copy would be no different: it would be named after the target as well.
    bool namedAfterTarget() const { return getName() == target->getName() && !getToken(); }

    // The target itself, not a copy.
    VariablePointer getValue() override { return target; }
    void setValue(double number) override { forwardee()->setValue(number); }
    void setValue(const std::string& text) override { forwardee()->setValue(text); }
    void setValue(long long number) override { forwardee()->setValue(number); }
    // Re-points the reference at other.
    void setValue(const VariablePointer& other) override;
    double toDouble() override { return forwardee()->toDouble(); }
    long long toInt() override { return forwardee()->toInt(); }
    std::string toString() override { return forwardee()->toString(); }
    std::string_view textView(std::string& scratch) override { return forwardee()->textView(scratch); }
    std::string toJSON() override { return forwardee()->toJSON(); }
    bool toBool() override { return forwardee()->toBool(); }
    Types::VarType getType() override { return forwardee()->getType(); }
    bool isNumber() override { return forwardee()->isNumber(); }
    bool isConst() override { return true; }
    bool isArray() override { return false; }
    bool isRef() override { return true; }
    VariablePointer pow(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer mul(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer div(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer mod(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer add(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer sub(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer ifUnder(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer ifUnderOrEqual(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer ifOver(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer ifOverOrEqual(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer ifEqual(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer ifNotEqual(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer increment(const TokenPointer& token) override { return forwardee()->increment(token); }
    VariablePointer decrement(const TokenPointer& token) override { return forwardee()->decrement(token); }
    VariablePointer count(const TokenPointer& token) override { return forwardee()->count(token); }
    VariablePointer get(const std::string& key, const TokenPointer& token) override
    {
        return forwardee()->get(key, token);
    }
    void set(const std::string& key, const VariablePointer& element, const TokenPointer& token) override
    {
        forwardee()->set(key, element, token);
    }
    void unset(const std::string& key, const TokenPointer& token) override { forwardee()->unset(key, token); }
    // Another reference to the same target.
    VariablePointer clone(const TokenPointer& token) override;
    VariablePointer bitwiseAnd(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer bitwiseOr(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer bitwiseXOR(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer bitwiseComplement(const TokenPointer& token) override
    {
        return forwardee()->bitwiseComplement(token);
    }
    VariablePointer leftShift(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer rightShift(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer sort() override { return forwardee()->sort(); }
    VariablePointer size() override { return forwardee()->size(); }

    const VariablePointer& getTarget() const { return target; }

private:
    // The first object behind this reference that is not itself a reference.
    // Every forwarded operation of a reference to a reference would only
    // forward again, so skipping the chain in a loop gives the same result
    // without one nested call per link (ref(ref(...)) can be built in a loop).
    Variable* forwardee() const
    {
        Variable* next = target.get();
        while (next->isRef()) {
            next = static_cast<RefVariable*>(next)->target.get();
        }
        return next;
    }
    VariablePointer compareWithNull(const char* operation, const TokenPointer& token);

    friend class ContainerRegistry;
    void visitHeld(ContainerRegistry::HeldVisitor& visitor) { visitor.visit(target); }
    ContainerRegistry::Member* containerMember() noexcept override { return this; }

    VariablePointer target;
};

} // namespace OrvoInterpreter::Variables
