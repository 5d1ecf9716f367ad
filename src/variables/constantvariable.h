// ConstantVariable: wraps a value so that assignment refuses it (isConst)
// while nearly every operation, also the in-place ones, reaches the value.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "variables/containerregistry.h"
#include "variables/doublevariable.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Variables {

// A constant wrapping a table or a reference joins the run's containers: the
// table can hold a reference to the constant, and the two then hold each other.
class ConstantVariable final : public Variable, private ContainerRegistry::Member {
public:
    // The wrapped value must exist; the constant takes its name.
    ConstantVariable(PassablePointer passable, VariablePointer wrapped);
    ConstantVariable(PassablePointer passable, VariablePointer wrapped, TokenPointer token);
    ~ConstantVariable() override;

    VariablePointer getValue() override { return wrapped->getValue(); }
    // The three plain forms pass through once; later ones are ignored.
    void setValue(double number) override;
    void setValue(const std::string& text) override;
    void setValue(long long number) override;
    void setValue(const VariablePointer& other) override;
    double toDouble() override { return wrapped->toDouble(); }
    long long toInt() override { return wrapped->toInt(); }
    std::string toString() override { return wrapped->toString(); }
    std::string_view textView(std::string& scratch) override { return wrapped->textView(scratch); }
    std::string toJSON() override { return wrapped->toJSON(); }
    bool toBool() override { return wrapped->toBool(); }
    Types::VarType getType() override { return wrapped->getType(); }
    bool isNumber() override { return wrapped->isNumber(); }
    bool isConst() override { return true; }
    bool isArray() override { return false; }
    bool isRef() override { return false; }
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
    VariablePointer increment(const TokenPointer& token) override { return wrapped->increment(token); }
    VariablePointer decrement(const TokenPointer& token) override { return wrapped->decrement(token); }
    VariablePointer count(const TokenPointer& token) override { return wrapped->count(token); }
    VariablePointer get(const std::string& key, const TokenPointer& token) override
    {
        return wrapped->get(key, token);
    }
    void set(const std::string& key, const VariablePointer& element, const TokenPointer& token) override
    {
        wrapped->set(key, element, token);
    }
    void unset(const std::string& key, const TokenPointer& token) override { wrapped->unset(key, token); }
    // A plain copy of the wrapped value, not a constant.
    VariablePointer clone(const TokenPointer& token) override { return wrapped->clone(token); }
    VariablePointer bitwiseAnd(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer bitwiseOr(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer bitwiseXOR(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer bitwiseComplement(const TokenPointer& token) override { return wrapped->bitwiseComplement(token); }
    VariablePointer leftShift(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer rightShift(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer sort() override { return wrapped->sort(); }
    VariablePointer size() override { return wrapped->size(); }

    const VariablePointer& getWrapped() const { return wrapped; }
    // The number a constant of a plain number holds, for code that only reads
    // it, as every operation reaches it; false for any other value.
    static bool plainNumber(const Variable& value, double& number)
    {
        if (&typeid(value) != &typeid(ConstantVariable)) {
            return false;
        }
        const Variable& inner = *static_cast<const ConstantVariable&>(value).wrapped;
        if (!DoubleVariable::isPlain(inner)) {
            return false;
        }
        number = static_cast<const DoubleVariable&>(inner).getDoubleValue();
        return true;
    }

private:
    VariablePointer compareWithNull(const char* operation, const TokenPointer& token);
    // Only a wrapped table, reference or constant can lead back to the constant.
    void trackIfContainer();
    friend class ContainerRegistry;
    void visitHeld(ContainerRegistry::HeldVisitor& visitor) { visitor.visit(wrapped); }
    ContainerRegistry::Member* containerMember() noexcept override { return this; }

    bool assigned = false;
    VariablePointer wrapped;
};

} // namespace OrvoInterpreter::Variables
