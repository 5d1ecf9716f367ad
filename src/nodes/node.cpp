/*
 * Holds the out-of-line parts of every node: construction, evaluation to an object, and the
 * results of stopping or failing.
 */
#include "nodes/node.h"

#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "errorreporting/errortypes.h"
#include "nodes/nodenames.h"

namespace OrvoInterpreter::Nodes {

Node::Node(const std::string& name, std::shared_ptr<Passable> passable, TokenPointer token)
    : token(std::move(token)), passable(std::move(passable)), nameNumber(NodeNames::intern(name))
{
    // getName looks the name up by nameNumber, so this relies on the initializer above.
    ErrorReporting::Debug::print(getName());
}

Node::VariablePointer Node::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    return evaluate(globalScope, localScope, Use::Object).toObject(passable);
}

Result Node::stoppedResult(const ScopePointer& localScope) const
{
    // Errors win over a stored return value; a spent step budget has also recorded one by now.
    if (hasErrors()) {
        return {};
    }
    return localScope->getReturnResult();
}

Result Node::fail(std::shared_ptr<ErrorReporting::Error> error) const
{
    passable->getErrorManager()->add(std::move(error));
    // The empty result lets callers return fail(...) directly.
    return {};
}

Result Node::failInvalidExpression() const
{
    return fail(errorFactory().invalidExpression(ErrorTypes::RUNTIME_ERROR, token, getName()));
}

} // namespace OrvoInterpreter::Nodes
