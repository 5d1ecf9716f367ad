#include "nodes/numbernode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "nodes/literalvalue.h"
#include "tokens/token.h"
#include "variables/doublevariable.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

NumberNode::NumberNode(std::shared_ptr<Passable> passable, TokenPointer token, const std::string& text)
    : Node("NumberNode", std::move(passable), std::move(token)), value(LiteralValue::build(this->passable, text)),
      written(text), quotedInSource(this->token && this->token->getType() == Types::TokenType::TEXT)
{
}

Node::VariablePointer NumberNode::execute(const ScopePointer&, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    return value;
}

std::string NumberNode::toString() const
{
    if (!value) {
        return {};
    }
    if (value->getType() == Types::VarType::STRING) {
        return LiteralValue::quoted(value->toString());
    }
    return LiteralValue::numberSource(written, quotedInSource);
}

} // namespace OrvoInterpreter::Nodes
