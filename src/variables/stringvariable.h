// StringVariable: the text value, a byte string that joins, compares (as a
// number when its own content is numeric) and gives single bytes by index.
#pragma once

#include <string>

#include "variables/variable.h"

namespace OrvoInterpreter::Variables {

class StringVariable final : public Variable {
public:
    explicit StringVariable(PassablePointer passable);
    StringVariable(PassablePointer passable, std::string text);
    StringVariable(PassablePointer passable, std::string name, std::string text);
    // The character forms hold the decimal code of the character ('A' gives "65").
    StringVariable(PassablePointer passable, char character);
    StringVariable(PassablePointer passable, std::string name, char character);
    // The token forms ignore the token.
    StringVariable(PassablePointer passable, TokenPointer token);
    StringVariable(PassablePointer passable, std::string text, TokenPointer token);
    StringVariable(PassablePointer passable, char character, TokenPointer token);
    StringVariable(PassablePointer passable, std::string name, std::string text, TokenPointer token);
    StringVariable(PassablePointer passable, std::string name, char character, TokenPointer token);

    VariablePointer getValue() override;
    void setValue(double number) override;
    void setValue(const std::string& text) override { value = text; }
    void setValue(long long number) override;
    void setValue(const VariablePointer& other) override;
    double toDouble() override;
    long long toInt() override;
    std::string toString() override { return value; }
    std::string toJSON() override;
    bool toBool() override { return value != "0"; }
    Types::VarType getType() override { return Types::VarType::STRING; }
    bool isNumber() override { return false; }
    bool isConst() override { return false; }
    bool isArray() override { return true; }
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
    VariablePointer increment(const TokenPointer& token) override;
    VariablePointer decrement(const TokenPointer& token) override;
    VariablePointer count(const TokenPointer& token) override;
    VariablePointer get(const std::string& key, const TokenPointer& token) override;
    void set(const std::string& key, const VariablePointer& element, const TokenPointer& token) override;
    void unset(const std::string& key, const TokenPointer& token) override;
    VariablePointer clone(const TokenPointer& token) override;
    VariablePointer bitwiseAnd(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer bitwiseOr(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer bitwiseXOR(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer bitwiseComplement(const TokenPointer& token) override;
    VariablePointer leftShift(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer rightShift(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer sort() override;
    VariablePointer size() override;

    // Outside the value interface; nothing in the interpreter calls them.
    std::string getDoubleValue() const { return value; }
    VariablePointer addEqual(const VariablePointer& other, const TokenPointer& token);
    VariablePointer subEqual(const VariablePointer& other, const TokenPointer& token);
    VariablePointer mulEqual(const VariablePointer& other, const TokenPointer& token);
    VariablePointer divEqual(const VariablePointer& other, const TokenPointer& token);
    VariablePointer equal(const VariablePointer& other, const TokenPointer& token);

private:
    enum class Relation { Under, UnderOrEqual, Over, OverOrEqual, Equal, NotEqual };

    VariablePointer compare(Relation relation, const char* operation, const VariablePointer& other,
                            const TokenPointer& token);
    VariablePointer refuseBitwise(const char* operation, const char* word, const TokenPointer& token);
    VariablePointer newLength() const;

    std::string value;
};

} // namespace OrvoInterpreter::Variables
