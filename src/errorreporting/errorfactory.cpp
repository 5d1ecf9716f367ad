#include "errorreporting/errorfactory.h"

#include <string>
#include <utility>

#include "variables/variablestringfactory.h"

// Several texts below lack a blank or keep a period where one would expect
// otherwise; scripts and their expected output depend on them byte for byte.

namespace OrvoInterpreter::ErrorReporting {

namespace {

using TokenPointer = ErrorFactory::TokenPointer;
using ErrorPointer = ErrorFactory::ErrorPointer;

ErrorPointer runtimeError(const TokenPointer& token, std::string text)
{
    return std::make_shared<Error>(ErrorTypes::RUNTIME_ERROR, std::move(text), token);
}

ErrorPointer functionError(const TokenPointer& token, std::string text)
{
    return std::make_shared<Error>(ErrorTypes::FUNCTION_ERROR, std::move(text), token);
}

std::string argumentCountText(const std::string& function, long count)
{
    return "'" + function + "' function requires " + std::to_string(count) + " argument";
}

} // namespace

ErrorFactory::ErrorFactory() : variableStringFactory(std::make_shared<Variables::VariableStringFactory>()) {}

std::string ErrorFactory::kindText(Types::VarType type) const
{
    return variableStringFactory->toString(type);
}

ErrorPointer ErrorFactory::invalidArgument(const TokenPointer& token, ErrorTypes kind, const std::string& function,
                                           const std::string& extra) const
{
    return std::make_shared<Error>(kind, "Invalid argument in '" + function + "'." + extra, token);
}

ErrorPointer ErrorFactory::invalidArgument(const TokenPointer& token, ErrorTypes kind,
                                           const std::string& function) const
{
    return std::make_shared<Error>(kind, "Invalid argument in '" + function + "'", token);
}

ErrorPointer ErrorFactory::outOfRange(const TokenPointer& token, const std::string& function,
                                      const std::string& extra) const
{
    std::string text = "Out of range in '" + function + "'";
    if (!extra.empty()) {
        text += ". " + extra;
    }
    return functionError(token, std::move(text));
}

ErrorPointer ErrorFactory::requiresArguments(const TokenPointer& token, const std::string& function,
                                             const std::string&, long count) const
{
    return functionError(token, argumentCountText(function, count));
}

ErrorPointer ErrorFactory::firstParameterIsNotTypeOfArray(const TokenPointer& token, const std::string& variable,
                                                          const std::string& function) const
{
    return functionError(token, variable + " variable is not an array in '" + function + "'");
}

ErrorPointer ErrorFactory::requiresAtLeastXArguments(const TokenPointer& token, const std::string& function,
                                                     long count) const
{
    return functionError(token, argumentCountText(function, count));
}

ErrorPointer ErrorFactory::couldNotParseTime(const TokenPointer& token, const std::string& function) const
{
    return functionError(token, "Could not parse time in '" + function + "'");
}

ErrorPointer ErrorFactory::functionNotDeclared(const TokenPointer& token, const std::string& function) const
{
    return runtimeError(token, "Function '" + function + "' not declared");
}

ErrorPointer ErrorFactory::invalidExpression(ErrorTypes, const TokenPointer& token, const std::string& name) const
{
    return runtimeError(token, "Invalid expression in '" + name + "'");
}

ErrorPointer ErrorFactory::variableNotDeclared(const TokenPointer& token, const std::string& variable) const
{
    return runtimeError(token, "Variable '" + variable + "' not declared");
}

ErrorPointer ErrorFactory::constantNotDeclared(const TokenPointer& token, const std::string& constant) const
{
    return runtimeError(token, "Variable '" + constant + "' not declared");
}

ErrorPointer ErrorFactory::failedToCompare(const TokenPointer& token, const std::string& name) const
{
    return runtimeError(token, "Failed to compare in '" + name + "'");
}

ErrorPointer ErrorFactory::failedToCompare(const TokenPointer& token, const std::string&, const std::string& variable,
                                           Types::VarType type) const
{
    return runtimeError(token,
                        "Cannot compare variable '" + variable + "' type of " + kindText(type) + " to null variable");
}

ErrorPointer ErrorFactory::failedToCompare(const TokenPointer& token, const std::string& operation,
                                           const std::string& variable, Types::VarType type,
                                           Types::VarType otherType) const
{
    return runtimeError(token, operation + " : Cannot compare variable '" + variable + "' type of " + kindText(type) +
                                   " to " + kindText(otherType));
}

ErrorPointer ErrorFactory::syntaxError(const TokenPointer& token, const std::string& detail) const
{
    return std::make_shared<Error>(ErrorTypes::PARSER_ERROR, "Syntax error: " + detail, token);
}

ErrorPointer ErrorFactory::couldNotConvertStringToNumber(const TokenPointer& token, const std::string& variable,
                                                         const std::string&, const std::string&) const
{
    if (variable.empty()) {
        return runtimeError(token, "Could not convert variable string to number");
    }
    return runtimeError(token, "Could not convert variable '" + variable + "' string to number");
}

ErrorPointer ErrorFactory::couldNotConvert(const TokenPointer& token, const std::string& variable,
                                           const std::string& operation, Types::VarType type,
                                           const std::string& extra) const
{
    std::string text = operation + " could not convert variable '" + variable + "' to " + kindText(type);
    if (!extra.empty()) {
        text += "." + extra;
    }
    return runtimeError(token, std::move(text));
}

ErrorPointer ErrorFactory::cannotCallFunction(const TokenPointer& token, const std::string& variable,
                                              Types::VarType type, const std::string& method,
                                              const std::string& extra) const
{
    std::string text = "Cannot call '" + method + "' method in '" + variable + "' " + kindText(type) + " variable";
    if (!extra.empty()) {
        text += ". " + extra;
    }
    return runtimeError(token, std::move(text));
}

ErrorPointer ErrorFactory::otherFunctionError(const TokenPointer& token, const std::string& function,
                                              const std::string& extra) const
{
    return functionError(token, "'" + function + "' :" + extra);
}

ErrorPointer ErrorFactory::unmatchedSpecifiedNumberOfArguments(const TokenPointer& token, const std::string&) const
{
    return runtimeError(token, "Unmatched specified number of arguments");
}

ErrorPointer ErrorFactory::outOfBounds(const TokenPointer& token, const std::string& variable) const
{
    return runtimeError(token, "Out of bounds error in '" + variable + "'");
}

ErrorPointer ErrorFactory::variableDeclared(const TokenPointer& token, const std::string& variable) const
{
    return runtimeError(token, "Cannot redeclare variable '" + variable + "'");
}

ErrorPointer ErrorFactory::constantDeclared(const TokenPointer& token, const std::string& constant) const
{
    return runtimeError(token, "Constant '" + constant + "' already declared");
}

ErrorPointer ErrorFactory::cannotChangeConstant(const TokenPointer& token, const std::string& constant) const
{
    return runtimeError(token, "Cannot reassign constant '" + constant + "'");
}

ErrorPointer ErrorFactory::isNotAnArray(const TokenPointer& token, const std::string& variable) const
{
    if (variable.empty()) {
        return runtimeError(token, "Variable is not an array");
    }
    return runtimeError(token, "Variable " + variable + "is not an array");
}

ErrorPointer ErrorFactory::argumentMustBeNumberType(const TokenPointer& token, const std::string& argument) const
{
    if (argument.empty()) {
        return runtimeError(token, "Argument must be number type");
    }
    return runtimeError(token, "Argument " + argument + "must be number type");
}

ErrorPointer ErrorFactory::cannotReadFile(const TokenPointer& token, const std::string& function,
                                          const std::string& file) const
{
    return runtimeError(token, "Cannot read file '" + file + "' in function '" + function + "'");
}

ErrorPointer ErrorFactory::invalidIndex(const TokenPointer&, const std::string& variable) const
{
    return std::make_shared<Error>(ErrorTypes::RUNTIME_ERROR, "Invalid index on '" + variable + "'");
}

ErrorPointer ErrorFactory::maximumCallDepthExceeded(const TokenPointer& token, const std::string& function) const
{
    return runtimeError(token, "Maximum call depth exceeded in '" + function + "'");
}

ErrorPointer ErrorFactory::outOfMemory() const
{
    return std::make_shared<Error>(ErrorTypes::RUNTIME_ERROR, "Out of memory");
}

} // namespace OrvoInterpreter::ErrorReporting
