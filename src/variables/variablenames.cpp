#include "variables/variablenames.h"

#include <mutex>

#include "nameableobject.h"

namespace OrvoInterpreter::Variables {

const std::string& VariableNames::intern(const std::string& name)
{
    // The names of values are kept in the same table, so that a place can name
    // the value it declares with its own copy (see NameableObject::adoptName).
    // Never destroyed, so that no place outlives its name, whatever the order in
    // which threads and static objects go.
    static std::mutex* const guard = new std::mutex;
    const std::lock_guard<std::mutex> lock(*guard);
    return NameableObject::keptText(name);
}

} // namespace OrvoInterpreter::Variables
