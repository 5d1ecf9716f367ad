// ValueTests: the shared shape of the yes-or-no built-ins about a value.
#include "functions/valuetests.h"

#include <string>

#include "helpers/typedetector.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

Variables::Result ValueTests::answer(BuiltinCall& call, Test test)
{
    if (!call.exactly(1)) {
        return {};
    }
    return call.truth(test(*call.value(0)));
}

bool ValueTests::printsAsInteger(Variables::Variable& value)
{
    std::string scratch;
    return Helpers::TypeDetector::isInteger(value.textView(scratch));
}

bool ValueTests::printsAsNumber(Variables::Variable& value)
{
    std::string scratch;
    return Helpers::TypeDetector::isNumeric(value.textView(scratch));
}

bool ValueTests::convertsToNumber(Variables::Variable& value)
{
    // The text is only produced when the value is no number.
    return value.isNumber() || printsAsNumber(value);
}

} // namespace OrvoInterpreter::Functions
