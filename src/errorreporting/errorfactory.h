// ErrorFactory: composes every message text recorded during a run; each
// builder fixes the kind and returns the record for its caller to add.
#pragma once

#include <memory>
#include <string>

#include "errorreporting/error.h"
#include "errorreporting/errortypes.h"
#include "variables/vartype.h"

namespace OrvoInterpreter::Tokens {
class Token;
}

namespace OrvoInterpreter::Variables {
class VariableStringFactory;
}

namespace OrvoInterpreter::ErrorReporting {

class ErrorFactory {
public:
    using TokenPointer = std::shared_ptr<Tokens::Token>;
    using ErrorPointer = std::shared_ptr<Error>;

    ErrorFactory();

    // The kind is the caller's; the period stays even when extra is empty.
    ErrorPointer invalidArgument(const TokenPointer& token, ErrorTypes kind, const std::string& function,
                                 const std::string& extra) const;
    ErrorPointer invalidArgument(const TokenPointer& token, ErrorTypes kind, const std::string& function) const;
    ErrorPointer outOfRange(const TokenPointer& token, const std::string& function, const std::string& extra) const;
    // The text argument is not used; the message always says "argument", also for other counts.
    ErrorPointer requiresArguments(const TokenPointer& token, const std::string& function, const std::string& unused,
                                   long count) const;
    ErrorPointer firstParameterIsNotTypeOfArray(const TokenPointer& token, const std::string& variable,
                                                const std::string& function) const;
    ErrorPointer requiresAtLeastXArguments(const TokenPointer& token, const std::string& function, long count) const;
    ErrorPointer couldNotParseTime(const TokenPointer& token, const std::string& function) const;
    ErrorPointer functionNotDeclared(const TokenPointer& token, const std::string& function) const;
    // Always RUNTIME_ERROR; the kind argument is not used.
    ErrorPointer invalidExpression(ErrorTypes kind, const TokenPointer& token, const std::string& name) const;
    ErrorPointer variableNotDeclared(const TokenPointer& token, const std::string& variable) const;
    ErrorPointer constantNotDeclared(const TokenPointer& token, const std::string& constant) const;
    ErrorPointer failedToCompare(const TokenPointer& token, const std::string& name) const;
    // The operation is not used in this shorter form.
    ErrorPointer failedToCompare(const TokenPointer& token, const std::string& operation, const std::string& variable,
                                 Types::VarType type) const;
    ErrorPointer failedToCompare(const TokenPointer& token, const std::string& operation, const std::string& variable,
                                 Types::VarType type, Types::VarType otherType) const;
    ErrorPointer syntaxError(const TokenPointer& token, const std::string& detail) const;
    ErrorPointer couldNotConvertStringToNumber(const TokenPointer& token, const std::string& variable,
                                               const std::string& unused1, const std::string& unused2) const;
    ErrorPointer couldNotConvert(const TokenPointer& token, const std::string& variable, const std::string& operation,
                                 Types::VarType type, const std::string& extra) const;
    ErrorPointer cannotCallFunction(const TokenPointer& token, const std::string& variable, Types::VarType type,
                                    const std::string& method, const std::string& extra) const;
    ErrorPointer otherFunctionError(const TokenPointer& token, const std::string& function,
                                    const std::string& extra) const;
    ErrorPointer unmatchedSpecifiedNumberOfArguments(const TokenPointer& token, const std::string& unused) const;
    ErrorPointer outOfBounds(const TokenPointer& token, const std::string& variable) const;
    ErrorPointer variableDeclared(const TokenPointer& token, const std::string& variable) const;
    ErrorPointer constantDeclared(const TokenPointer& token, const std::string& constant) const;
    ErrorPointer cannotChangeConstant(const TokenPointer& token, const std::string& constant) const;
    ErrorPointer isNotAnArray(const TokenPointer& token, const std::string& variable) const;
    ErrorPointer argumentMustBeNumberType(const TokenPointer& token, const std::string& argument) const;
    ErrorPointer cannotReadFile(const TokenPointer& token, const std::string& function, const std::string& file) const;
    // Built without the token: this message never carries a location.
    ErrorPointer invalidIndex(const TokenPointer& token, const std::string& variable) const;
    // Recorded at the call that would nest user-defined calls deeper than the interpreter allows.
    ErrorPointer maximumCallDepthExceeded(const TokenPointer& token, const std::string& function) const;
    // Recorded when an allocation fails during a run. It carries no location: the
    // allocation that failed may be anywhere, and the stack trace names the calls.
    ErrorPointer outOfMemory() const;

private:
    std::string kindText(Types::VarType type) const;

    std::shared_ptr<Variables::VariableStringFactory> variableStringFactory;
};

} // namespace OrvoInterpreter::ErrorReporting
