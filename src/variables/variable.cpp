// Variable: the parts that every value shares: its context, its own token,
// error recording and the release of nested values.
#include "variables/variable.h"

#include <new>
#include <typeinfo>
#include <utility>
#include <vector>

#include "errorreporting/error.h"
#include "errorreporting/errors.h"
#include "passable.h"
#include "variables/doublevariable.h"
#include "variables/hashtablevariable.h"
#include "variables/refvariable.h"
#include "variables/stringvariable.h"

namespace OrvoInterpreter::Variables {

namespace {

// The values whose release was put off until the outermost release is done;
// never destroyed, so a value released during program exit still finds it.
std::vector<std::shared_ptr<Variable>>& pendingReleases()
{
    static auto* pending = new std::vector<std::shared_ptr<Variable>>();
    return *pending;
}

bool releasing = false;

} // namespace

Variable::Variable(PassablePointer passable) : passable(std::move(passable)) {}

Variable::Variable(PassablePointer passable, std::string name)
    : NameableObject(std::move(name)), passable(std::move(passable))
{
}

Variable::Variable(PassablePointer passable, TokenPointer token)
    : token(std::move(token)), passable(std::move(passable))
{
}

Variable::Variable(PassablePointer passable, std::string name, TokenPointer token)
    : NameableObject(std::move(name)), token(std::move(token)), passable(std::move(passable))
{
}

Variable::~Variable() = default;

bool Variable::isPlainNumberOrText(const Variable& value)
{
    return &typeid(value) == &typeid(DoubleVariable) || &typeid(value) == &typeid(StringVariable);
}

VariablePointer Variable::storedCopy(VariablePointer value, const TokenPointer& token)
{
    Variable& held = *value;
    if (value.use_count() != 1 || held.getToken()) {
        return value->clone(token);
    }
    if (held.getName().empty() && isPlainNumberOrText(held)) {
        return value;
    }
    // A new table (as array or jsonDecode give) need not be built a second time,
    // nor one that a return hands out: where the copy would share its entries,
    // the name is all that it would differ in.
    if (HashTableVariable::isPlain(held) && static_cast<HashTableVariable&>(held).copyWouldShare()) {
        held.setName({});
        return value;
    }
    // A new reference, as ref gives: its copy would refer to the same target under the same name.
    if (&typeid(held) == &typeid(RefVariable) && static_cast<const RefVariable&>(held).namedAfterTarget()) {
        return value;
    }
    return value->clone(token);
}

void Variable::record(std::shared_ptr<ErrorReporting::Error> error) const
{
    passable->getErrorManager()->add(std::move(error));
}

void Variable::track(ContainerRegistry::Member* member)
{
    if (passable) {
        passable->getContainerRegistry().link(member);
    }
}

void Variable::untrack(ContainerRegistry::Member* member) noexcept
{
    if (passable) {
        passable->getContainerRegistry().unlink(member);
    }
}

void Variable::releaseNested(VariablePointer& held) noexcept
{
    // Only the last owner's release can start a nested destruction.
    if (!held || held.use_count() > 1) {
        held.reset();
        return;
    }
    auto& pending = pendingReleases();
    try {
        pending.push_back(std::move(held));
    } catch (const std::bad_alloc&) {
        // Without room in the queue the value goes at once; what it holds
        // queues in its turn where it can.
        held.reset();
        return;
    }
    if (releasing) {
        return;
    }
    releasing = true;
    while (!pending.empty()) {
        VariablePointer next = std::move(pending.back());
        pending.pop_back();
        // Destroying next may push its own contents; the loop picks them up.
        next.reset();
    }
    releasing = false;
}

} // namespace OrvoInterpreter::Variables
