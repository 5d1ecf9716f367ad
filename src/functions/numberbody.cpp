// NumberBody: the translation of a function body into its number tree, and
// the run of that tree.
#include "functions/numberbody.h"

#include "functions/customfunction.h"
#include "nodes/addvarnode.h"
#include "nodes/arraygetnode.h"
#include "nodes/binaryoperatornode.h"
#include "nodes/bracketnode.h"
#include "nodes/nodetype.h"
#include "nodes/getfuncnode.h"
#include "nodes/getvarnode.h"
#include "nodes/ifnode.h"
#include "nodes/logicalnode.h"
#include "nodes/numbernode.h"
#include "nodes/runnode.h"
#include "nodes/setreturnnode.h"
#include "nodes/setvarnode.h"
#include "nodes/stepnode.h"
#include "nodes/textnode.h"
#include "nodes/whilenode.h"
#include "variables/callslots.h"
#include "variables/hashtablevariable.h"
#include "variables/stringvariable.h"

namespace OrvoInterpreter::Functions {

// Takes the nodes apart; any node it does not know, or a missing child that
// the nodes would report, leaves the body to its nodes. For a function's body
// the slots are the function's; for a loop they are the loop's own, each
// standing for the call's slot it reads or writes.
class NumberBody::Compiler {
public:
    explicit Compiler(CustomFunction& function) : function(&function), parameters(function.slotTotal(), false)
    {
        for (std::size_t index = 0; index < function.getParameterNames().size(); ++index) {
            if (const std::size_t slot = function.parameterSlot(index); slot < parameters.size()) {
                parameters[slot] = true;
            }
        }
        declared = parameters;
    }
    // For a loop: whether its variables hold numbers is known only when it runs.
    Compiler() = default;

    // The slots that are no parameter's.
    std::vector<std::size_t> localSlots() const
    {
        std::vector<std::size_t> locals;
        for (std::size_t slot = 0; slot < function->slotTotal(); ++slot) {
            if (!parameters[slot]) {
                locals.push_back(slot);
            }
        }
        return locals;
    }

    // A block: a statement chain, or a single statement. A loop is a link
    // of the chain, the statements after it its rest.
    bool block(const Nodes::Node& start, std::vector<Statement>& out) const
    {
        const Nodes::Node* link = &start;
        while (true) {
            const std::shared_ptr<Nodes::Node>* rest = nullptr;
            if (link->getType() == Nodes::RUN_NODE) {
                const auto& run = static_cast<const Nodes::RunNode&>(*link);
                for (const std::shared_ptr<Nodes::Node>& each : run.getStatements()) {
                    if (!each || !statement(*each, out)) {
                        return false;
                    }
                }
                rest = &run.getRest();
            } else if (link->getType() == Nodes::WHILE_NODE) {
                const auto& loop = static_cast<const Nodes::WhileNode&>(*link);
                if (!whileLoop(loop, out)) {
                    return false;
                }
                rest = &loop.getRest();
            } else {
                return statement(*link, out);
            }
            if (!*rest) {
                return true;
            }
            link = rest->get();
        }
    }

    bool whileLoop(const Nodes::WhileNode& loop, std::vector<Statement>& out) const
    {
        Statement compiled;
        if (!loop.getCondition() || !loop.getBody() || !expression(*loop.getCondition(), compiled.value) ||
            !branch(*loop.getBody(), compiled.thenBranch)) {
            return false;
        }
        compiled.kind = StatementKind::While;
        out.push_back(std::move(compiled));
        return true;
    }

    // For a loop: the call's slot behind each of the loop's, and whether the loop writes it.
    mutable std::vector<std::size_t> callSlots;
    mutable std::vector<bool> written;

private:
    bool statement(const Nodes::Node& node, std::vector<Statement>& out) const
    {
        Statement compiled;
        switch (node.getType()) {
        case Nodes::RUN_NODE:
        case Nodes::WHILE_NODE:
            return block(node, out);
        case Nodes::ADD_VAR_NODE: {
            const auto& declared = static_cast<const Nodes::AddVarNode&>(node);
            return change(StatementKind::Declare, declared.getPlace(), declared.getValue(), out);
        }
        case Nodes::SET_VAR_NODE: {
            const auto& assigned = static_cast<const Nodes::SetVarNode&>(node);
            return change(StatementKind::Assign, assigned.getPlace(), assigned.getValue(), out);
        }
        case Nodes::INCREMENT_NODE:
        case Nodes::DECREMENT_NODE: {
            const auto& stepped = static_cast<const Nodes::StepNode&>(node);
            if (!stepped.getPlace() || !frameSlot(*stepped.getPlace(), compiled.slot)) {
                return false;
            }
            noteWritten(compiled.slot);
            compiled.kind = StatementKind::Step;
            compiled.step = stepped.getStep();
            out.push_back(std::move(compiled));
            return true;
        }
        default:
            break;
        }
        // A loop runs inside a call that goes on after it.
        if (node.getType() == Nodes::SET_RETURN_NODE && function) {
            const auto& returned = static_cast<const Nodes::SetReturnNode&>(node);
            if (!returned.getValue() || !expression(*returned.getValue(), compiled.value)) {
                return false;
            }
            // A local's value object carries the local's name out of the call,
            // where an error about the result names it; a number cannot.
            if (compiled.value.kind == ExpressionKind::Slot && !parameters[compiled.value.slot]) {
                return false;
            }
            compiled.kind = StatementKind::Return;
            out.push_back(std::move(compiled));
            return true;
        }
        if (node.getType() != Nodes::IF_NODE) {
            return false;
        }
        const auto& condition = static_cast<const Nodes::IfNode&>(node);
        if (!condition.getCondition() || !condition.getThenBranch() ||
            !expression(*condition.getCondition(), compiled.value) ||
            !branch(*condition.getThenBranch(), compiled.thenBranch)) {
            return false;
        }
        // An else-if is an if inside the else branch.
        if (condition.getElseBranch() && !branch(*condition.getElseBranch(), compiled.elseBranch)) {
            return false;
        }
        compiled.kind = StatementKind::If;
        out.push_back(std::move(compiled));
        return true;
    }

    // A let or an assignment of a value to a variable of the call; a let
    // declares the variable for what follows it in its block.
    bool change(StatementKind kind, const Variables::VariablePlace& place, const std::shared_ptr<Nodes::Node>& value,
                std::vector<Statement>& out) const
    {
        Statement compiled;
        // A loop declares nothing: a let would make the variable a new object.
        if (!value || (!function && kind == StatementKind::Declare) || !expression(*value, compiled.value) ||
            !placeSlot(place, compiled.slot) || (kind != StatementKind::Declare && !frameSlot(place, compiled.slot))) {
            return false;
        }
        if (function) {
            declared[compiled.slot] = true;
        }
        noteWritten(compiled.slot);
        compiled.kind = kind;
        out.push_back(std::move(compiled));
        return true;
    }

    // A block whose lets hold only inside it: it may run once, many times or never.
    bool branch(const Nodes::Node& start, std::vector<Statement>& out) const
    {
        const std::vector<bool> before = declared;
        const bool compiled = block(start, out);
        declared = before;
        return compiled;
    }

    bool expression(const Nodes::Node& node, Expression& out) const
    {
        switch (node.getType()) {
        case Nodes::GET_VAR_NODE:
            return slotOf(node, out.slot) && (out.kind = ExpressionKind::Slot, true);
        case Nodes::NUMBER_NODE:
            out.kind = ExpressionKind::Literal;
            out.literal = &static_cast<const Nodes::NumberNode&>(node);
            return true;
        case Nodes::BRACKET_NODE: {
            const auto& operand = static_cast<const Nodes::BracketNode&>(node).getOperand();
            return operand && expression(*operand, out);
        }
        case Nodes::GET_FUNC_NODE:
            return callOf(static_cast<const Nodes::GetFuncNode&>(node), out);
        case Nodes::ARRAY_GET_NODE:
            return elementOf(static_cast<const Nodes::ArrayGetNode&>(node), out);
        case Nodes::IF_AND_NODE:
        case Nodes::IF_OR_NODE: {
            const auto& logical = static_cast<const Nodes::LogicalNode&>(node);
            out.kind = ExpressionKind::Logical;
            out.decidingTruth = node.getType() == Nodes::IF_OR_NODE;
            out.operands.resize(2);
            return logical.getLeft() && logical.getRight() && expression(*logical.getLeft(), out.operands[0]) &&
                   expression(*logical.getRight(), out.operands[1]);
        }
        default:
            break;
        }
        if (!Nodes::BinaryOperatorNode::isBinaryOperator(node.getType())) {
            return false;
        }
        const auto& combined = static_cast<const Nodes::BinaryOperatorNode&>(node);
        out.kind = ExpressionKind::Combine;
        out.operation = combined.getOperation();
        out.operands.resize(2);
        return combined.getLeft() && combined.getRight() && expression(*combined.getLeft(), out.operands[0]) &&
               expression(*combined.getRight(), out.operands[1]);
    }

    // The slot of a variable read of one of the call's variables.
    bool slotOf(const Nodes::Node& node, std::size_t& slot) const
    {
        return node.getType() == Nodes::GET_VAR_NODE &&
               frameSlot(static_cast<const Nodes::GetVarNode&>(node).getPlace(), slot);
    }
    // The slot of a variable that holds a value wherever this is reached: a
    // parameter, or a local after its let. Any other name the function uses
    // has a slot too, but it stays empty and the nodes read the global of that
    // name, so a body that reaches one is left to them.
    bool frameSlot(const Variables::VariablePlace& place, std::size_t& slot) const
    {
        return placeSlot(place, slot) && (!function || declared[slot]);
    }
    bool placeSlot(const Variables::VariablePlace& place, std::size_t& slot) const
    {
        if (!place.inFrame()) {
            return false;
        }
        if (!function) {
            return loopSlot(place.slotIndex(), slot);
        }
        slot = place.slotIndex();
        return slot < function->slotTotal();
    }
    bool loopSlot(std::size_t callSlot, std::size_t& slot) const
    {
        for (slot = 0; slot < callSlots.size(); ++slot) {
            if (callSlots[slot] == callSlot) {
                return true;
            }
        }
        if (callSlots.size() == maximumSlots) {
            return false;
        }
        callSlots.push_back(callSlot);
        written.push_back(false);
        return true;
    }
    void noteWritten(std::size_t slot) const
    {
        if (!function) {
            written[slot] = true;
        }
    }

    // An element of a parameter, by a text literal or a number.
    bool elementOf(const Nodes::ArrayGetNode& node, Expression& out) const
    {
        const auto& base = node.getBase();
        const auto& index = node.getIndex();
        if (!base || !index || !slotOf(*base, out.slot)) {
            return false;
        }
        out.kind = ExpressionKind::Element;
        if (index->getType() == Nodes::TEXT_NODE) {
            const auto& text = static_cast<const Nodes::TextNode&>(*index).getValue();
            if (!text || !Variables::StringVariable::isPlain(*text)) {
                return false;
            }
            out.textKey = true;
            out.key = text->toString();
            return true;
        }
        out.operands.resize(1);
        return expression(*index, out.operands[0]);
    }

    bool callOf(const Nodes::GetFuncNode& node, Expression& out) const
    {
        auto* callee = dynamic_cast<CustomFunction*>(node.target());
        // A function still being translated is one that calls itself, directly
        // or through others: whether it can run as numbers is known when it runs.
        if (!callee || node.getArguments().size() != callee->getParameterNames().size() ||
            (!callee->translatingNumberBody() && !callee->numberBody())) {
            return false;
        }
        out.kind = ExpressionKind::Call;
        out.callee = callee;
        out.inOrder = callee->parametersInOrder();
        out.operands.resize(node.getArguments().size());
        for (std::size_t index = 0; index < out.operands.size(); ++index) {
            const auto& argument = node.getArguments()[index];
            if (!argument || !expression(*argument, out.operands[index])) {
                return false;
            }
        }
        return true;
    }

    CustomFunction* function = nullptr;
    // Whether each slot is a parameter's.
    std::vector<bool> parameters;
    // Whether each slot holds a value at the point being compiled.
    mutable std::vector<bool> declared;
};

std::unique_ptr<NumberBody> NumberBody::compile(CustomFunction& function)
{
    if (!function.getBody() || function.slotTotal() == 0 || function.slotTotal() > maximumSlots) {
        return nullptr;
    }
    auto body = std::unique_ptr<NumberBody>(new NumberBody());
    const Compiler compiler(function);
    if (!compiler.block(*function.getBody(), body->statements)) {
        return nullptr;
    }
    body->localSlots = compiler.localSlots();
    return body;
}

std::unique_ptr<NumberBody> NumberBody::compileLoop(const Nodes::WhileNode& loop)
{
    auto body = std::unique_ptr<NumberBody>(new NumberBody());
    const Compiler compiler;
    if (!compiler.whileLoop(loop, body->statements)) {
        return nullptr;
    }
    body->callSlots = std::move(compiler.callSlots);
    body->written = std::move(compiler.written);
    return body;
}

bool NumberBody::runLoop(Variables::CallSlots& slots) const
{
    if (!CustomFunction::beginNumberRun()) {
        return false;
    }
    Value frame[maximumSlots];
    for (std::size_t slot = 0; slot < callSlots.size(); ++slot) {
        if (!loopValue(slots, slot, frame[slot])) {
            return false;
        }
    }
    double result = 0.0;
    const Nodes::NumberNode* literal = nullptr;
    if (execute(statements, frame, result, literal) != Outcome::Continued) {
        return false;
    }
    // As the nodes' assignments and steps do: the number changes where it is held.
    for (std::size_t slot = 0; slot < callSlots.size(); ++slot) {
        if (!written[slot]) {
            continue;
        }
        Variables::CallSlots::Slot& held = slots[callSlots[slot]];
        if (held.waits) {
            held.number = frame[slot].number();
        } else {
            static_cast<Variables::DoubleVariable&>(*held.value).valueReference() = frame[slot].number();
        }
    }
    return true;
}

// A slot the loop writes must hold a number that nothing else holds, so that
// no one sees it change while the loop runs; one it only reads may hold a table.
bool NumberBody::loopValue(const Variables::CallSlots& slots, std::size_t slot, Value& out) const
{
    if (callSlots[slot] >= slots.size()) {
        return false;
    }
    const Variables::CallSlots::Slot& held = slots[callSlots[slot]];
    if (held.waits) {
        out = Value::ofNumber(held.number);
        return true;
    }
    if (!held.value) {
        return false;
    }
    if (Variables::DoubleVariable::isPlain(*held.value)) {
        out = Value::ofNumber(static_cast<const Variables::DoubleVariable&>(*held.value).getDoubleValue());
        return !written[slot] || held.value.use_count() == 1;
    }
    if (!written[slot] && Variables::HashTableVariable::isPlain(*held.value)) {
        out = Value::ofTable(static_cast<Variables::HashTableVariable*>(held.value.get()));
        return true;
    }
    return false;
}

bool NumberBody::run(Value* slots, double& result, const Nodes::NumberNode*& literal) const
{
    for (const std::size_t slot : localSlots) {
        slots[slot] = Value::absent();
    }
    return execute(statements, slots, result, literal) == Outcome::Returned;
}

NumberBody::Outcome NumberBody::execute(const std::vector<Statement>& block, Value* slots, double& result,
                                        const Nodes::NumberNode*& literal)
{
    for (const Statement& statement : block) {
        if (statement.kind == StatementKind::While) {
            if (const Outcome outcome = loop(statement, slots, result, literal); outcome != Outcome::Continued) {
                return outcome;
            }
            continue;
        }
        if (statement.kind != StatementKind::Return && statement.kind != StatementKind::If) {
            if (change(statement, slots) == Outcome::GaveUp) {
                return Outcome::GaveUp;
            }
            continue;
        }
        if (statement.kind == StatementKind::Return) {
            const Expression& value = statement.value;
            literal = value.kind == ExpressionKind::Literal ? value.literal : nullptr;
            const bool done = value.kind == ExpressionKind::Call ? call(value, slots, result, literal)
                                                                 : operand(value, slots, result);
            return done ? Outcome::Returned : Outcome::GaveUp;
        }
        double condition = 0.0;
        if (!operand(statement.value, slots, condition)) {
            return Outcome::GaveUp;
        }
        // A number is true when it is not 0 (NaN is true).
        const Outcome outcome =
            execute(condition != 0.0 ? statement.thenBranch : statement.elseBranch, slots, result, literal);
        if (outcome != Outcome::Continued) {
            return outcome;
        }
    }
    return Outcome::Continued;
}

// A let, an assignment or a step, as the nodes make it; the translation took
// only variables that hold a value where these run. A step of a table fails
// in the nodes.
NumberBody::Outcome NumberBody::change(const Statement& statement, Value* slots)
{
    Value& target = slots[statement.slot];
    if (statement.kind == StatementKind::Step) {
        if (!target.isNumber()) {
            return Outcome::GaveUp;
        }
        target = Value::ofNumber(target.number() + statement.step);
        return Outcome::Continued;
    }
    double number = 0.0;
    if (!operand(statement.value, slots, number)) {
        return Outcome::GaveUp;
    }
    target = Value::ofNumber(number);
    return Outcome::Continued;
}

NumberBody::Outcome NumberBody::loop(const Statement& statement, Value* slots, double& result,
                                     const Nodes::NumberNode*& literal)
{
    while (true) {
        double condition = 0.0;
        if (!operand(statement.value, slots, condition)) {
            return Outcome::GaveUp;
        }
        // A number is true when it is not 0 (NaN is true).
        if (condition == 0.0) {
            return Outcome::Continued;
        }
        if (const Outcome outcome = execute(statement.thenBranch, slots, result, literal);
            outcome != Outcome::Continued) {
            return outcome;
        }
    }
}

// A parameter or a literal read in place, so that the commonest operands and
// arguments take no call of their own; false for any other kind.
[[gnu::always_inline]] inline bool NumberBody::leaf(const Expression& expression, const Value* slots, double& out, bool& gaveUp)
{
    if (expression.kind == ExpressionKind::Slot) {
        const Value value = slots[expression.slot];
        out = value.number();
        gaveUp = !value.isNumber();
        return true;
    }
    if (expression.kind == ExpressionKind::Literal) {
        // A literal's own value object can be changed in place (through a
        // reference to an element that holds it), so it is read each time.
        gaveUp = !expression.literal->number(out);
        return true;
    }
    return false;
}

[[gnu::always_inline]] inline bool NumberBody::operand(const Expression& expression, const Value* slots, double& out)
{
    bool gaveUp = false;
    if (leaf(expression, slots, out, gaveUp)) {
        return !gaveUp;
    }
    return evaluate(expression, slots, out);
}

bool NumberBody::evaluate(const Expression& expression, const Value* slots, double& out)
{
    // The commonest kind first, ahead of the others' dispatch.
    if (expression.kind == ExpressionKind::Combine) {
        double left = 0.0;
        double right = 0.0;
        if (!operand(expression.operands[0], slots, left) || !operand(expression.operands[1], slots, right)) {
            return false;
        }
        out = Variables::DoubleVariable::combine(expression.operation, left, right);
        return true;
    }
    switch (expression.kind) {
    case ExpressionKind::Combine:
        break;
    case ExpressionKind::Slot:
    case ExpressionKind::Literal:
        return operand(expression, slots, out);
    case ExpressionKind::Logical:
        return logical(expression, slots, out);
    case ExpressionKind::Call: {
        const Nodes::NumberNode* literal = nullptr;
        return call(expression, slots, out, literal);
    }
    case ExpressionKind::Element:
        return element(expression, slots, out);
    }
    return false;
}

// The left operand's truth where it decides, else the right one's, as 1 or 0.
bool NumberBody::logical(const Expression& expression, const Value* slots, double& out)
{
    double left = 0.0;
    if (!operand(expression.operands[0], slots, left)) {
        return false;
    }
    if (const bool leftTruth = left != 0.0; leftTruth == expression.decidingTruth) {
        out = leftTruth ? 1.0 : 0.0;
        return true;
    }
    double right = 0.0;
    if (!operand(expression.operands[1], slots, right)) {
        return false;
    }
    out = right != 0.0 ? 1.0 : 0.0;
    return true;
}

// What reading the element of the parameter's copy would give, where that is
// a plain number; an absent key, another value, or a key whose element the
// table handed out before (it may have been changed since) give up.
bool NumberBody::element(const Expression& expression, const Value* slots, double& out)
{
    Variables::HashTableVariable* table = slots[expression.slot].table();
    if (!table) {
        return false;
    }
    const Variables::TableSlot* found = nullptr;
    if (expression.textKey) {
        found = table->peekAt(std::string_view(expression.key));
    } else {
        double index = 0.0;
        if (!operand(expression.operands[0], slots, index)) {
            return false;
        }
        found = table->peekAt(index);
    }
    if (!found) {
        return false;
    }
    if (found->isNumber()) {
        out = found->number();
        return true;
    }
    const Variables::Variable& held = *found->object();
    if (!Variables::DoubleVariable::isPlain(held)) {
        return false;
    }
    out = static_cast<const Variables::DoubleVariable&>(held).getDoubleValue();
    return true;
}

bool NumberBody::call(const Expression& call, const Value* slots, double& out, const Nodes::NumberNode*& literal)
{
    CustomFunction& callee = *call.callee;
    const NumberBody* body = callee.numberBody();
    if (!body || CustomFunction::numberCallWouldGoTooDeep()) {
        return false;
    }
    // Every slot is a parameter's, so binding fills each. Bound in order, as
    // the nodes bind them: of a name given twice the later wins.
    Value frame[maximumSlots];
    const std::vector<Expression>& arguments = call.operands;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        Value& bound = frame[call.inOrder ? index : callee.parameterSlot(index)];
        const Expression& argument = arguments[index];
        // A variable passes on as it is, a table too.
        if (argument.kind == ExpressionKind::Slot) {
            bound = slots[argument.slot];
            continue;
        }
        double number = 0.0;
        if (!operand(argument, slots, number)) {
            return false;
        }
        bound = Value::ofNumber(number);
    }
    const CustomFunction::ActiveCall active;
    return body->run(frame, out, literal);
}

} // namespace OrvoInterpreter::Functions
