// NumberBody: the translation of a function body into its number tree, and
// the run of that tree.
#include "functions/numberbody.h"

#include <cstring>

#include "functions/asc.h"
#include "functions/count.h"
#include "functions/customfunction.h"
#include "nodes/addvarnode.h"
#include "nodes/arraygetnode.h"
#include "nodes/arraysetnode.h"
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
#include "nodes/unaryminusnode.h"
#include "nodes/whilenode.h"
#include "variables/callslots.h"
#include "variables/hashtablevariable.h"
#include "variables/stringvariable.h"
#include "variables/variableplace.h"

namespace OrvoInterpreter::Functions {

// Takes the nodes apart; any node it does not know, or a missing child that
// the nodes would report, leaves the body to its nodes. For a function's body
// the slots are the function's; for a loop they are the loop's own, each
// standing for the call's slot it reads or writes.
class NumberBody::Compiler {
public:
    explicit Compiler(CustomFunction& function)
        : function(&function), parameters(function.slotTotal(), false), globalPlaces(function.slotTotal(), nullptr),
          globalWritten(function.slotTotal(), false), everDeclared(function.slotTotal(), false)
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

    // Whether the globals the body reaches are its to read and change: none is
    // a local anywhere in the function, and a body that reaches one calls no
    // function, so that no other body can read a global it has changed and not
    // written back yet. The list of them in out.
    bool globalsHold(std::vector<Global>& out) const
    {
        for (std::size_t slot = 0; slot < globalPlaces.size(); ++slot) {
            if (!globalPlaces[slot]) {
                continue;
            }
            if (everDeclared[slot] || calls) {
                return false;
            }
            out.push_back({slot, globalPlaces[slot], globalWritten[slot]});
        }
        return true;
    }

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

    // For a loop, once it is translated: how it uses each variable, and its literals.
    void noteUses(const std::vector<Statement>& block, std::vector<unsigned char>& uses,
                  std::vector<const Nodes::NumberNode*>& literals) const
    {
        for (const Statement& statement : block) {
            // Judged once every other use is noted (see resolveCopies).
            if (isCopyLet(statement)) {
                continue;
            }
            // A step has no value.
            if (statement.kind != StatementKind::Step) {
                noteUses(statement.value, uses, literals);
            }
            if (statement.kind == StatementKind::Store) {
                noteUses(statement.target, uses, literals);
            }
            if (statement.kind == StatementKind::Assign || statement.kind == StatementKind::Step) {
                uses[statement.slot] |= NumberUse;
            }
            if (statement.kind == StatementKind::LoopDeclare) {
                uses[statement.slot] |= NumberUse | DeclaredUse;
            }
            noteUses(statement.thenBranch, uses, literals);
            noteUses(statement.elseBranch, uses, literals);
        }
    }

    // A loop's lets of another variable, once its other uses are noted: a
    // table let where the loop uses the declared variable as a table only,
    // else a let of a number.
    // Gives whether there is a table let.
    static bool resolveCopies(std::vector<Statement>& block, std::vector<unsigned char>& uses)
    {
        bool tables = false;
        for (Statement& statement : block) {
            if (isCopyLet(statement)) {
                const std::size_t from = statement.value.slot;
                if ((uses[statement.slot] & TableUse) != 0 && (uses[statement.slot] & NumberUse) == 0) {
                    statement.kind = StatementKind::TableLet;
                    uses[statement.slot] |= DeclaredUse;
                    uses[from] |= TableUse;
                    tables = true;
                } else {
                    uses[statement.slot] |= NumberUse | DeclaredUse;
                    uses[from] |= NumberUse;
                }
            }
            tables = resolveCopies(statement.thenBranch, uses) || tables;
            tables = resolveCopies(statement.elseBranch, uses) || tables;
        }
        return tables;
    }
    static bool isCopyLet(const Statement& statement)
    {
        return statement.kind == StatementKind::LoopDeclare && statement.declaring &&
               statement.value.kind == ExpressionKind::Slot;
    }

    // For a loop: marks its final stores and its checked assignments, and
    // gives whether a step may give up.
    bool markFinalStores(Statement& loop, const std::vector<unsigned char>& uses) const
    {
        return markFinalStores(loop.thenBranch, false, uses) || mayGiveUp(loop.value, uses);
    }

    // Marks each store of a loop's step that nothing after it in the step can
    // give up. What a step may give up at, once its start has found every
    // variable holding what it is used as and every literal a number: an
    // element read, a call, a variable used both as a number and as a table,
    // and a store that may need taking back. later says whether something
    // after the block may; gives whether the block or what follows may.
    bool markFinalStores(std::vector<Statement>& block, bool later, const std::vector<unsigned char>& uses) const
    {
        for (auto statement = block.rbegin(); statement != block.rend(); ++statement) {
            switch (statement->kind) {
            case StatementKind::Store:
                statement->final = !later;
                later = later || !statement->final || storeMayGiveUp(statement->target, uses) ||
                        mayGiveUp(statement->value, uses);
                break;
            case StatementKind::If: {
                const bool thenMay = markFinalStores(statement->thenBranch, later, uses);
                const bool elseMay = markFinalStores(statement->elseBranch, later, uses);
                later = thenMay || elseMay || mayGiveUp(statement->value, uses);
                break;
            }
            case StatementKind::While:
                // Its stores may be followed by its next steps: each is taken back
                // if need be, and what comes before the loop is judged as if it
                // may give up.
                markFinalStores(statement->thenBranch, true, uses);
                later = true;
                break;
            case StatementKind::Step:
            case StatementKind::Assign:
                // A variable the loop declares may hold nothing yet.
                if ((uses[statement->slot] & DeclaredUse) != 0) {
                    if (statement->kind == StatementKind::Assign) {
                        statement->kind = StatementKind::CheckedAssign;
                    }
                    later = true;
                }
                later = later || mayGiveUp(statement->value, uses);
                break;
            default:
                later = later || mayGiveUp(statement->value, uses);
                break;
            }
        }
        return later;
    }

    // For a loop: the call's slot behind each of the loop's, and whether the loop writes it.
    mutable std::vector<std::size_t> callSlots;
    mutable std::vector<bool> written;
    mutable std::vector<const Variables::VariablePlace*> declaredPlaces;
    mutable std::vector<const Variables::VariablePlace*> places;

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
            if (!change(StatementKind::Declare, declared.getPlace(), declared.getValue(), out)) {
                return false;
            }
            if (!function) {
                out.back().declaring = &declared;
            }
            return true;
        }
        case Nodes::SET_VAR_NODE: {
            const auto& assigned = static_cast<const Nodes::SetVarNode&>(node);
            return change(StatementKind::Assign, assigned.getPlace(), assigned.getValue(), out);
        }
        case Nodes::ARRAY_SET_NODE:
            return storeOf(static_cast<const Nodes::ArraySetNode&>(node), out);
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
        if (!value || !expression(*value, compiled.value) || !placeSlot(place, compiled.slot) ||
            (kind != StatementKind::Declare && !frameSlot(place, compiled.slot))) {
            return false;
        }
        if (function && kind == StatementKind::Declare) {
            declared[compiled.slot] = true;
            everDeclared[compiled.slot] = true;
        } else if (!function && kind == StatementKind::Declare) {
            kind = StatementKind::LoopDeclare;
            declaredPlaces[compiled.slot] = &place;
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
        case Nodes::UNARY_MINUS_NODE: {
            const auto& negation = static_cast<const Nodes::UnaryMinusNode&>(node);
            out.kind = ExpressionKind::Negation;
            out.negation = &negation;
            out.operands.resize(1);
            return negation.getOperand() && expression(*negation.getOperand(), out.operands[0]);
        }
        case Nodes::ARRAY_GET_NODE:
            if (!elementOf(static_cast<const Nodes::ArrayGetNode&>(node), out)) {
                return false;
            }
            out.evaluator = elementReaderFor(out);
            return true;
        case Nodes::IF_AND_NODE:
        case Nodes::IF_OR_NODE: {
            const auto& logical = static_cast<const Nodes::LogicalNode&>(node);
            out.kind = ExpressionKind::Logical;
            out.decidingTruth = node.getType() == Nodes::IF_OR_NODE;
            out.operands.resize(2);
            if (!logical.getLeft() || !logical.getRight() || !expression(*logical.getLeft(), out.operands[0]) ||
                !expression(*logical.getRight(), out.operands[1])) {
                return false;
            }
            out.evaluator = logicalFor(shapeOf(out.operands[0]), shapeOf(out.operands[1]));
            return true;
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
        if (!combined.getLeft() || !combined.getRight() || !expression(*combined.getLeft(), out.operands[0]) ||
            !expression(*combined.getRight(), out.operands[1])) {
            return false;
        }
        out.evaluator = combinerFor(out.operation, shapeOf(out.operands[0]), shapeOf(out.operands[1]));
        return true;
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
        return placeSlot(place, slot) && (!function || declared[slot] || noteGlobal(place, slot));
    }
    // A name of a function that no parameter and no let gives a value where it
    // is reached: the nodes reach the global of that name. The body reads it,
    // and changes it where it assigns it, as long as the name is no local
    // anywhere in the function (see globalsHold).
    bool noteGlobal(const Variables::VariablePlace& place, std::size_t slot) const
    {
        if (parameters[slot]) {
            return false;
        }
        globalPlaces[slot] = &place;
        return true;
    }
    bool placeSlot(const Variables::VariablePlace& place, std::size_t& slot) const
    {
        if (!place.inFrame()) {
            return false;
        }
        if (!function) {
            return loopSlot(place, slot);
        }
        slot = place.slotIndex();
        return slot < function->slotTotal();
    }
    bool loopSlot(const Variables::VariablePlace& place, std::size_t& slot) const
    {
        const std::size_t callSlot = place.slotIndex();
        for (slot = 0; slot < callSlots.size(); ++slot) {
            if (callSlots[slot] == callSlot) {
                return true;
            }
        }
        if (callSlots.size() == maximumLoopSlots) {
            return false;
        }
        callSlots.push_back(callSlot);
        written.push_back(false);
        declaredPlaces.push_back(nullptr);
        places.push_back(&place);
        return true;
    }
    void noteWritten(std::size_t slot) const
    {
        if (!function) {
            written[slot] = true;
        } else if (globalPlaces[slot]) {
            globalWritten[slot] = true;
        }
    }

    // A number stored into an element of a table a variable of the loop holds, by one index.
    bool storeOf(const Nodes::ArraySetNode& node, std::vector<Statement>& out) const
    {
        Statement compiled;
        if (function || !node.getBase() || node.getIndexes().empty() || !node.getValue() ||
            !slotOf(*node.getBase(), compiled.target.slot)) {
            return false;
        }
        // From the variable's table down every index: each level an element of the one before.
        for (std::size_t level = 0; level < node.getIndexes().size(); ++level) {
            if (level > 0) {
                Expression inner = std::move(compiled.target);
                compiled.target = Expression();
                compiled.target.slot = inner.slot;
                compiled.target.container.push_back(std::move(inner));
            }
            if (!keyOf(node.getIndexes()[level], compiled.target)) {
                return false;
            }
        }
        if (!expression(*node.getValue(), compiled.value)) {
            return false;
        }
        compiled.kind = StatementKind::Store;
        out.push_back(std::move(compiled));
        return true;
    }

    // A loop's code of the letter of a variable's text at a number index.
    bool letterOf(const Nodes::GetFuncNode& node, Expression& out) const
    {
        if (function || node.getArguments().size() != 1 || !node.getArguments().front() ||
            node.getArguments().front()->getType() != Nodes::ARRAY_GET_NODE) {
            return false;
        }
        const auto& element = static_cast<const Nodes::ArrayGetNode&>(*node.getArguments().front());
        out.kind = ExpressionKind::Letter;
        out.operands.resize(1);
        return element.getBase() && element.getIndex() && slotOf(*element.getBase(), out.slot) &&
               expression(*element.getIndex(), out.operands[0]);
    }

    // An element of a variable's table, or of a table that is an element in
    // turn, by a text literal or a number.
    bool elementOf(const Nodes::ArrayGetNode& node, Expression& out) const
    {
        const auto& base = node.getBase();
        if (!base) {
            return false;
        }
        if (base->getType() == Nodes::ARRAY_GET_NODE) {
            out.container.resize(1);
            if (!elementOf(static_cast<const Nodes::ArrayGetNode&>(*base), out.container[0])) {
                return false;
            }
            out.slot = out.container[0].slot;
        } else if (!slotOf(*base, out.slot)) {
            return false;
        }
        if (!keyOf(node.getIndex(), out)) {
            return false;
        }
        if (!out.container.empty()) {
            out.kind = ExpressionKind::InnerElement;
        }
        return true;
    }
    bool keyOf(const std::shared_ptr<Nodes::Node>& index, Expression& out) const
    {
        if (!index) {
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
        if (Function* target = node.target(); target && target->countsTables()) {
            out.kind = ExpressionKind::Count;
            out.operands.resize(1);
            return node.getArguments().size() == 1 && node.getArguments().front() &&
                   expression(*node.getArguments().front(), out.operands[0]);
        }
        if (Function* target = node.target(); target && target->givesLetterCodes()) {
            return letterOf(node, out);
        }
        if (Function* target = node.target(); target && target->numberRoutine()) {
            out.kind = ExpressionKind::Routine;
            out.routine = target->numberRoutine();
            out.operands.resize(1);
            return node.getArguments().size() == 1 && node.getArguments().front() &&
                   expression(*node.getArguments().front(), out.operands[0]);
        }
        auto* callee = dynamic_cast<CustomFunction*>(node.target());
        calls = true;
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

    static void noteUses(const Expression& expression, std::vector<unsigned char>& uses,
                         std::vector<const Nodes::NumberNode*>& literals)
    {
        switch (expression.kind) {
        case ExpressionKind::Slot:
            uses[expression.slot] |= NumberUse;
            return;
        case ExpressionKind::Literal:
            literals.push_back(expression.literal);
            return;
        case ExpressionKind::Element:
        case ExpressionKind::InnerElement:
            uses[expression.slot] |= TableUse;
            for (const Expression& container : expression.container) {
                noteUses(container, uses, literals);
            }
            break;
        case ExpressionKind::Call:
            // A variable passes on as it is: the callee's run judges it.
            for (const Expression& argument : expression.operands) {
                if (argument.kind != ExpressionKind::Slot) {
                    noteUses(argument, uses, literals);
                }
            }
            return;
        case ExpressionKind::Letter:
            uses[expression.slot] |= TextUse;
            break;
        case ExpressionKind::Count:
            if (expression.operands[0].kind == ExpressionKind::Slot) {
                uses[expression.operands[0].slot] |= TableUse;
                return;
            }
            break;
        default:
            break;
        }
        for (const Expression& operand : expression.operands) {
            noteUses(operand, uses, literals);
        }
    }

    static bool mayGiveUp(const Expression& expression, const std::vector<unsigned char>& uses)
    {
        switch (expression.kind) {
        case ExpressionKind::Slot:
            return uses[expression.slot] != NumberUse;
        case ExpressionKind::Literal:
            return false;
        case ExpressionKind::Element:
        case ExpressionKind::InnerElement:
        case ExpressionKind::Call:
        case ExpressionKind::Count:
        case ExpressionKind::Letter:
            return true;
        default:
            break;
        }
        for (const Expression& operand : expression.operands) {
            if (mayGiveUp(operand, uses)) {
                return true;
            }
        }
        return false;
    }

    // Before it stores: where its variable is used as a number too, or its index may.
    static bool storeMayGiveUp(const Expression& target, const std::vector<unsigned char>& uses)
    {
        return uses[target.slot] != TableUse || !target.container.empty() ||
               (!target.textKey && mayGiveUp(target.operands[0], uses));
    }

    CustomFunction* function = nullptr;
    // Whether each slot is a parameter's.
    std::vector<bool> parameters;
    // Whether each slot holds a value at the point being compiled.
    mutable std::vector<bool> declared;
    // A function's globals (see noteGlobal): the variable behind each slot
    // that stands for one, whether the body assigns or steps it, and whether
    // any let declares the slot; whether the body calls a function.
    mutable std::vector<const Variables::VariablePlace*> globalPlaces;
    mutable std::vector<bool> globalWritten;
    mutable std::vector<bool> everDeclared;
    mutable bool calls = false;
};

std::unique_ptr<NumberBody> NumberBody::compile(CustomFunction& function)
{
    if (!function.getBody() || function.slotTotal() == 0 || function.slotTotal() > maximumSlots) {
        return nullptr;
    }
    auto body = std::unique_ptr<NumberBody>(new NumberBody());
    const Compiler compiler(function);
    if (!compiler.block(*function.getBody(), body->statements) || !compiler.globalsHold(body->globals)) {
        return nullptr;
    }
    body->localSlots = compiler.localSlots();
    prepare(body->statements);
    return body;
}

std::unique_ptr<NumberBody> NumberBody::compileLoop(const Nodes::WhileNode& loop)
{
    auto body = std::unique_ptr<NumberBody>(new NumberBody());
    const Compiler compiler;
    if (!compiler.whileLoop(loop, body->statements)) {
        return nullptr;
    }
    std::vector<unsigned char> uses(compiler.callSlots.size(), 0);
    compiler.noteUses(body->statements, uses, body->literals);
    body->letsTables = Compiler::resolveCopies(body->statements, uses);
    body->stepsMayGiveUp = compiler.markFinalStores(body->statements.front(), uses);
    for (std::size_t slot = 0; slot < uses.size(); ++slot) {
        body->loopSlots.push_back({compiler.places[slot], compiler.declaredPlaces[slot], compiler.callSlots[slot],
                                   uses[slot], compiler.written[slot]});
    }
    prepare(body->statements);
    return body;
}

bool NumberBody::runLoop(const std::shared_ptr<Passable>& passable, const ScopePointer& globalScope,
                         const ScopePointer& localScope) const
{
    if (!CustomFunction::beginNumberRun()) {
        return false;
    }
    // A loop whose start keeps finding a variable that holds no number (a flag
    // holding true, say) is tried only now and then; the nodes run it meanwhile.
    if (startsMissed >= 8 && (++startsMissed % 32) != 0) {
        return false;
    }
    const Variables::CallSlots& slots = localScope->getSlots();
    Value frame[maximumLoopSlots];
    bool wasEmpty[maximumLoopSlots];
    for (std::size_t slot = 0; slot < loopSlots.size(); ++slot) {
        if (!loopValue(slots, slot, frame[slot]) && !globalValue(globalScope, localScope, slot, frame[slot])) {
            ++startsMissed;
            return false;
        }
        wasEmpty[slot] = !Variables::CallSlots::holds(slots[loopSlots[slot].callSlot]);
        declarations[slot] = 0;
    }
    if (!literalsHoldNumbers()) {
        ++startsMissed;
        return false;
    }
    startsMissed = 0;
    bool finished = false;
    if (!letsTables) {
        finished = iterate(frame);
    } else {
        const Running here{this, &passable, &globalScope, &localScope};
        const LetsKept kept(&here);
        finished = iterate(frame);
    }
    writeBack(frame, wasEmpty, passable, globalScope, localScope);
    return finished;
}

// What the nodes' lets, assignments and steps would have left: a number the
// loop only assigns and steps changes where it is held. One it declares holds
// what its last let made of what it held before: a let of a name that holds
// nothing names the new number after it, a later let renews an unnamed number
// nothing else holds, and replaces anything else with a new number.
void NumberBody::writeBack(const Value* frame, const bool* wasEmpty,
                           const std::shared_ptr<Passable>& passable, const ScopePointer& globalScope,
                           const ScopePointer& localScope) const
{
    Variables::CallSlots& slots = localScope->getSlots();
    for (std::size_t slot = 0; slot < loopSlots.size(); ++slot) {
        const LoopSlot& each = loopSlots[slot];
        if (!each.written || !frame[slot].isNumber()) {
            continue;
        }
        const double number = frame[slot].number();
        if (declarations[slot] > 0) {
            const Variables::VariablePlace& place = *each.declaredPlace;
            if (wasEmpty[slot] && declarations[slot] == 1) {
                place.declareLocally(globalScope, localScope, Variables::DoubleVariable::create(passable, number));
            } else if (!place.renewNumber(globalScope, localScope, number)) {
                place.replaceLocally(globalScope, localScope, Variables::DoubleVariable::create(passable, number));
            }
            continue;
        }
        Variables::CallSlots::Slot& held = slots[each.callSlot];
        if (held.waits) {
            held.number = frame[slot].number();
        } else {
            static_cast<Variables::DoubleVariable&>(*held.value).valueReference() = frame[slot].number();
        }
    }
}

// The loop's steps, each from the numbers the one before left; false where one
// gave up, with frame and the tables as that step found them.
bool NumberBody::iterate(Value* frame) const
{
    const Statement& loop = statements.front();
    const std::size_t count = loopSlots.size();
    Value start[maximumLoopSlots];
    unsigned char startDeclarations[maximumLoopSlots];
    keep(start, frame, startDeclarations, declarations, count);
    double result = 0.0;
    const Nodes::NumberNode* literal = nullptr;
    while (true) {
        if (stepsMayGiveUp) {
            keep(start, frame, startDeclarations, declarations, count);
            storesMade.clear();
            if (!letsMade.empty()) {
                letsMade.clear();
            }
        }
        double condition = 0.0;
        if (!operand(loop.value, frame, condition)) {
            return false;
        }
        // A number is true when it is not 0 (NaN is true).
        if (condition == 0.0) {
            return true;
        }
        if (execute(loop.thenBranch, frame, result, literal) != Outcome::Continued) {
            takeBackStores();
            takeBackLets();
            keep(frame, start, declarations, startDeclarations, count);
            return false;
        }
    }
}

// A copy of a loop's numbers and counts of lets. Copies of a fixed size take no
// call: the first eight slots always, also where the loop uses fewer, and the
// rest only for a loop that has more.
void NumberBody::keep(Value* to, const Value* from, unsigned char* toCounts, const unsigned char* fromCounts,
                      std::size_t count)
{
    constexpr std::size_t first = 8;
    std::memcpy(to, from, first * sizeof(Value));
    std::memcpy(toCounts, fromCounts, first);
    if (count > first) {
        std::memcpy(to + first, from + first, (maximumLoopSlots - first) * sizeof(Value));
        std::memcpy(toCounts + first, fromCounts + first, maximumLoopSlots - first);
    }
}

// What the step's table lets found their variables holding, put back last first.
void NumberBody::takeBackLets()
{
    for (auto made = letsMade.rbegin(); made != letsMade.rend(); ++made) {
        made->place->replaceLocally(*running->globalScope, *running->localScope, std::move(made->previous));
    }
    letsMade.clear();
}

// What the step's stores found, put back last first: a number where it was, no element where there was none.
void NumberBody::takeBackStores()
{
    for (auto made = storesMade.rbegin(); made != storesMade.rend(); ++made) {
        const Expression& target = made->store->target;
        if (made->absent && target.textKey) {
            made->table->unset(target.key, nullptr);
        } else if (made->absent) {
            made->table->unsetAt(made->index);
        } else if (target.textKey) {
            made->table->storeNumber(target.key, made->number);
        } else {
            made->table->storeNumberAt(made->index, made->number);
        }
    }
    storesMade.clear();
}

bool NumberBody::literalsHoldNumbers() const
{
    for (const Nodes::NumberNode* literal : literals) {
        if (double number = 0.0; !literal->number(number)) {
            return false;
        }
    }
    return true;
}

// A slot the loop writes must hold a number that nothing else holds, so that
// no one sees it change while the loop runs; one it only reads may hold a
// table. One it uses only as a number must hold a number, one it uses only as
// a table a table, so that the step's reads of it cannot give up. One it
// declares may hold anything: where it holds no such number, it is read as
// holding nothing until the loop's let.
bool NumberBody::loopValue(const Variables::CallSlots& slots, std::size_t slot, Value& out) const
{
    const LoopSlot& each = loopSlots[slot];
    if (each.callSlot >= slots.size()) {
        return false;
    }
    const Variables::CallSlots::Slot& held = slots[each.callSlot];
    const bool declares = (each.uses & DeclaredUse) != 0;
    if (held.waits) {
        out = Value::ofNumber(held.number);
        return each.uses != TableUse;
    }
    if (held.value && Variables::DoubleVariable::isPlain(*held.value) &&
        (!each.written || held.value.use_count() == 1)) {
        out = Value::ofNumber(static_cast<const Variables::DoubleVariable&>(*held.value).getDoubleValue());
        return each.uses != TableUse;
    }
    if (double number = 0.0; held.value && !each.written && !declares && each.uses != TableUse &&
                             Variables::ConstantVariable::plainNumber(*held.value, number)) {
        out = Value::ofNumber(number);
        return true;
    }
    if (held.value && !each.written && each.uses == TextUse && Variables::StringVariable::isPlain(*held.value)) {
        out = Value::ofText(static_cast<const Variables::StringVariable*>(held.value.get()));
        return true;
    }
    if (declares) {
        out = Value::absent();
        return true;
    }
    if (held.value && !each.written && each.uses != NumberUse && Variables::HashTableVariable::isPlain(*held.value)) {
        out = Value::ofTable(static_cast<Variables::HashTableVariable*>(held.value.get()));
        return true;
    }
    return false;
}

// A name that the call holds nothing under, and that the loop only reads, reads
// the global of that name, as the nodes read it: a number (also a constant's), a
// table or a text.
bool NumberBody::globalValue(const ScopePointer& globalScope, const ScopePointer& localScope, std::size_t slot,
                             Value& out) const
{
    const LoopSlot& each = loopSlots[slot];
    if (each.written || each.callSlot >= localScope->getSlots().size() ||
        Variables::CallSlots::holds(localScope->getSlots()[each.callSlot])) {
        return false;
    }
    const Variables::VariablePlace& place = *each.place;
    if (double number = 0.0; each.uses != TableUse && (place.peekNumber(globalScope, localScope, number) ||
                                                        place.globalConstantNumber(globalScope, number))) {
        out = Value::ofNumber(number);
        return true;
    }
    if (Variables::HashTableVariable* table = place.peekTable(globalScope, localScope);
        table && each.uses != NumberUse) {
        out = Value::ofTable(table);
        return true;
    }
    if (const Variables::StringVariable* text = place.globalTextValue(globalScope); text && each.uses == TextUse) {
        out = Value::ofText(text);
        return true;
    }
    return false;
}

bool NumberBody::run(const ScopePointer* globalScope, Value* slots, double& result,
                     const Nodes::NumberNode*& literal) const
{
    for (const std::size_t slot : localSlots) {
        slots[slot] = Value::absent();
    }
    if (!globals.empty()) [[unlikely]] {
        return runWithGlobals(globalScope, slots, result, literal);
    }
    return execute(statements, slots, result, literal) == Outcome::Returned;
}

bool NumberBody::runWithGlobals(const ScopePointer* globalScope, Value* slots, double& result,
                                const Nodes::NumberNode*& literal) const
{
    if (!globalScope || !readGlobals(*globalScope, slots) ||
        execute(statements, slots, result, literal) != Outcome::Returned) {
        return false;
    }
    // As the nodes' assignments change a global's number: in place.
    for (const Global& global : globals) {
        if (global.written) {
            *global.place->globalNumber(*globalScope) = slots[global.slot].number();
        }
    }
    return true;
}

// The globals as the body starts: a number, or a constant's number or a table it
// only reads; one it changes must hold a number.
bool NumberBody::readGlobals(const ScopePointer& globalScope, Value* slots) const
{
    for (const Global& global : globals) {
        if (const double* number = global.place->globalNumber(globalScope)) {
            slots[global.slot] = Value::ofNumber(*number);
        } else if (double constant = 0.0; !global.written && global.place->globalConstantNumber(globalScope, constant)) {
            slots[global.slot] = Value::ofNumber(constant);
        } else if (Variables::HashTableVariable* table = global.place->globalTableValue(globalScope);
                   table && !global.written) {
            slots[global.slot] = Value::ofTable(table);
        } else {
            return false;
        }
    }
    return true;
}

NumberBody::Outcome NumberBody::execute(const std::vector<Statement>& block, Value* slots, double& result,
                                        const Nodes::NumberNode*& literal)
{
    for (const Statement& statement : block) {
        if (const Outcome outcome = statement.runner(statement, slots, result, literal);
            outcome != Outcome::Continued) {
            return outcome;
        }
    }
    return Outcome::Continued;
}

NumberBody::Runner NumberBody::runnerFor(const Statement& statement)
{
    const Shape value = shapeOf(statement.value);
    switch (statement.kind) {
    case StatementKind::Return:
        return &runReturn;
    case StatementKind::If:
        return &runIf;
    case StatementKind::While:
        return &loop;
    case StatementKind::Declare:
    case StatementKind::Assign:
        return assignerFor<Assigning::Plain>(value);
    case StatementKind::Step:
        return &step;
    case StatementKind::LoopDeclare:
        return assignerFor<Assigning::Declaring>(value);
    case StatementKind::CheckedAssign:
        return assignerFor<Assigning::Checked>(value);
    case StatementKind::Store:
        return &store;
    case StatementKind::TableLet:
        return &tableLet;
    }
    return &runAny;
}

// Once the translation has settled every statement's kind.
void NumberBody::prepare(std::vector<Statement>& block)
{
    for (Statement& statement : block) {
        statement.runner = runnerFor(statement);
        prepare(statement.thenBranch);
        prepare(statement.elseBranch);
    }
}

NumberBody::Outcome NumberBody::runAny(const Statement& statement, Value* slots, double& result,
                                       const Nodes::NumberNode*& literal)
{
    return runnerFor(statement)(statement, slots, result, literal);
}

NumberBody::Outcome NumberBody::runReturn(const Statement& statement, Value* slots, double& result,
                                          const Nodes::NumberNode*& literal)
{
    const Expression& value = statement.value;
    literal = value.kind == ExpressionKind::Literal ? value.literal : nullptr;
    const bool done =
        value.kind == ExpressionKind::Call ? call(value, slots, result, literal) : operand(value, slots, result);
    return done ? Outcome::Returned : Outcome::GaveUp;
}

NumberBody::Outcome NumberBody::runIf(const Statement& statement, Value* slots, double& result,
                                      const Nodes::NumberNode*& literal)
{
    double condition = 0.0;
    if (!operand(statement.value, slots, condition)) {
        return Outcome::GaveUp;
    }
    // A number is true when it is not 0 (NaN is true).
    return execute(condition != 0.0 ? statement.thenBranch : statement.elseBranch, slots, result, literal);
}

template <NumberBody::Assigning assigning>
NumberBody::Runner NumberBody::assignerFor(Shape value)
{
    switch (value) {
    case Shape::Slot:
        return &assign<assigning, Shape::Slot>;
    case Shape::Literal:
        return &assign<assigning, Shape::Literal>;
    case Shape::Other:
    case Shape::Any:
        break;
    }
    return &assign<assigning, Shape::Other>;
}

// A let or an assignment, as the nodes make it; the translation took only
// variables that hold a value where these run, but a variable a loop
// declares, which is the nodes' to assign where it holds no number yet.
template <NumberBody::Assigning assigning, NumberBody::Shape value>
NumberBody::Outcome NumberBody::assign(const Statement& statement, Value* slots, double&, const Nodes::NumberNode*&)
{
    Value& target = slots[statement.slot];
    double number = 0.0;
    if ((assigning == Assigning::Checked && !target.isNumber()) || !read<value>(statement.value, slots, number)) {
        return Outcome::GaveUp;
    }
    if (assigning == Assigning::Declaring && declarations[statement.slot] < 2) {
        ++declarations[statement.slot];
    }
    target = Value::ofNumber(number);
    return Outcome::Continued;
}

// A step of a table fails in the nodes.
NumberBody::Outcome NumberBody::step(const Statement& statement, Value* slots, double&, const Nodes::NumberNode*&)
{
    Value& target = slots[statement.slot];
    if (!target.isNumber()) {
        return Outcome::GaveUp;
    }
    target = Value::ofNumber(target.number() + statement.step);
    return Outcome::Continued;
}

// An element store, by the table's own store of a number as the nodes make it.
// One that may need taking back is made only over a number the table holds in
// place or where there is no element, which it notes; anything else gives up
// before it changes anything.
NumberBody::Outcome NumberBody::store(const Statement& statement, Value* slots, double&, const Nodes::NumberNode*&)
{
    const Expression& target = statement.target;
    Variables::HashTableVariable* table =
        target.container.empty() ? slots[target.slot].table() : storeTable(target.container[0], slots);
    double index = 0.0;
    double number = 0.0;
    if (!table || (!target.textKey && !operand(target.operands[0], slots, index)) ||
        !operand(statement.value, slots, number)) {
        return Outcome::GaveUp;
    }
    if (!statement.final) {
        if (storesMade.size() == storesPerStep) {
            return Outcome::GaveUp;
        }
        StoreMade made{table, &statement, index, 0.0, false};
        if (target.textKey ? table->exchangeNumber(std::string_view(target.key), number, made.number, target.hint)
                           : table->exchangeNumberAt(index, number, made.number)) {
            storesMade.push_back(made);
            return Outcome::Continued;
        }
        if (!(target.textKey ? table->restorableAt(std::string_view(target.key), made.number, made.absent, target.hint)
                             : table->restorableAt(index, made.number, made.absent))) {
            return Outcome::GaveUp;
        }
        storesMade.push_back(made);
    }
    if (target.textKey) {
        table->storeNumber(target.key, number, &target.hint);
    } else {
        table->storeNumberAt(index, number);
    }
    return Outcome::Continued;
}

// A let of a copy of the table another variable holds, made by the let's own
// node from that table as the nodes make it; what the declared variable held
// is kept, to be put back where the step gives up.
NumberBody::Outcome NumberBody::tableLet(const Statement& statement, Value* slots, double&,
                                         const Nodes::NumberNode*&)
{
    const Running& run = *running;
    const Variables::VariablePlace& declared = statement.declaring->getPlace();
    Variables::HashTableVariable* table = slots[statement.value.slot].table();
    if (!table || letsMade.size() == storesPerStep) {
        return Outcome::GaveUp;
    }
    const Variables::VariablePlace& from = *run.loop->loopSlots[statement.value.slot].place;
    const Variables::Result source(from.object(*run.globalScope, *run.localScope, *run.passable));
    const Variables::CallSlots::Slot& held = (*run.localScope)->slot(declared.slotIndex());
    if (source.heldObject().get() != table || held.waits) {
        return Outcome::GaveUp;
    }
    letsMade.push_back({&declared, held.value});
    statement.declaring->declare(source, *run.globalScope, *run.localScope);
    Variables::HashTableVariable* copy = declared.peekTable(*run.globalScope, *run.localScope);
    slots[statement.slot] = copy ? Value::ofTable(copy) : Value::absent();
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

[[gnu::always_inline]] inline bool NumberBody::literalNumber(const Expression& expression, double& out)
{
    // A literal's own value object can be changed in place (through a
    // reference to an element that holds it), so it is read each time.
    return expression.literal->number(out);
}

// A parameter or a literal read in place, so that the commonest operands and
// arguments take no call of their own; false for any other kind.
[[gnu::always_inline]] inline bool NumberBody::leaf(const Expression& expression, const Value* slots, double& out, bool& gaveUp)
{
    if (expression.kind == ExpressionKind::Slot) {
        gaveUp = !slotNumber(expression, slots, out);
        return true;
    }
    if (expression.kind == ExpressionKind::Literal) {
        gaveUp = !literalNumber(expression, out);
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

// An operand whose kind the evaluator was made for, read without asking it.
template <NumberBody::Shape shape>
[[gnu::always_inline]] inline bool NumberBody::read(const Expression& operand, const Value* slots, double& out)
{
    if constexpr (shape == Shape::Slot) {
        return slotNumber(operand, slots, out);
    } else if constexpr (shape == Shape::Literal) {
        return literalNumber(operand, out);
    } else if constexpr (shape == Shape::Other) {
        return evaluate(operand, slots, out);
    } else {
        return NumberBody::operand(operand, slots, out);
    }
}

// An operator's evaluation with its operation and its operands' kinds known
// where it was made; the operation itself is combine's.
template <Variables::DoubleVariable::Arithmetic operation, NumberBody::Shape left, NumberBody::Shape right>
bool NumberBody::combineShaped(const Expression& expression, const Value* slots, double& out)
{
    double leftNumber = 0.0;
    double rightNumber = 0.0;
    if (!read<left>(expression.operands[0], slots, leftNumber) ||
        !read<right>(expression.operands[1], slots, rightNumber)) {
        return false;
    }
    out = Variables::DoubleVariable::combine(operation, leftNumber, rightNumber);
    return true;
}

NumberBody::Shape NumberBody::shapeOf(const Expression& operand)
{
    switch (operand.kind) {
    case ExpressionKind::Slot:
        return Shape::Slot;
    case ExpressionKind::Literal:
        return Shape::Literal;
    default:
        return Shape::Other;
    }
}

template <Variables::DoubleVariable::Arithmetic operation>
NumberBody::Evaluator NumberBody::combinerFor(Shape left, Shape right)
{
    static constexpr Evaluator made[3][3] = {
        {&combineShaped<operation, Shape::Slot, Shape::Slot>, &combineShaped<operation, Shape::Slot, Shape::Literal>,
         &combineShaped<operation, Shape::Slot, Shape::Other>},
        {&combineShaped<operation, Shape::Literal, Shape::Slot>,
         &combineShaped<operation, Shape::Literal, Shape::Literal>,
         &combineShaped<operation, Shape::Literal, Shape::Other>},
        {&combineShaped<operation, Shape::Other, Shape::Slot>, &combineShaped<operation, Shape::Other, Shape::Literal>,
         &combineShaped<operation, Shape::Other, Shape::Other>},
    };
    return made[static_cast<int>(left)][static_cast<int>(right)];
}

// The evaluator of an operator; the bitwise operations keep the general road.
NumberBody::Evaluator NumberBody::combinerFor(Variables::DoubleVariable::Arithmetic operation, Shape left,
                                              Shape right)
{
    using Arithmetic = Variables::DoubleVariable::Arithmetic;
    switch (operation) {
    case Arithmetic::Add:
        return combinerFor<Arithmetic::Add>(left, right);
    case Arithmetic::Sub:
        return combinerFor<Arithmetic::Sub>(left, right);
    case Arithmetic::Mul:
        return combinerFor<Arithmetic::Mul>(left, right);
    case Arithmetic::Div:
        return combinerFor<Arithmetic::Div>(left, right);
    case Arithmetic::Mod:
        return combinerFor<Arithmetic::Mod>(left, right);
    case Arithmetic::Under:
        return combinerFor<Arithmetic::Under>(left, right);
    case Arithmetic::UnderOrEqual:
        return combinerFor<Arithmetic::UnderOrEqual>(left, right);
    case Arithmetic::Over:
        return combinerFor<Arithmetic::Over>(left, right);
    case Arithmetic::OverOrEqual:
        return combinerFor<Arithmetic::OverOrEqual>(left, right);
    case Arithmetic::Equal:
        return combinerFor<Arithmetic::Equal>(left, right);
    case Arithmetic::NotEqual:
        return combinerFor<Arithmetic::NotEqual>(left, right);
    default:
        return &evaluateAny;
    }
}

bool NumberBody::evaluateAny(const Expression& expression, const Value* slots, double& out)
{
    switch (expression.kind) {
    case ExpressionKind::Combine: {
        double left = 0.0;
        double right = 0.0;
        if (!operand(expression.operands[0], slots, left) || !operand(expression.operands[1], slots, right)) {
            return false;
        }
        out = Variables::DoubleVariable::combine(expression.operation, left, right);
        return true;
    }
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
    case ExpressionKind::InnerElement:
        return numberIn(peekElement(expression, slots), out);
    case ExpressionKind::Count:
        return count(expression, slots, out);
    case ExpressionKind::Letter:
        return letterCode(expression, slots, out);
    case ExpressionKind::Negation: {
        double number = 0.0;
        if (!operand(expression.operands[0], slots, number)) {
            return false;
        }
        out = expression.negation->negated(number);
        return true;
    }
    case ExpressionKind::Routine: {
        double argument = 0.0;
        if (!operand(expression.operands[0], slots, argument)) {
            return false;
        }
        out = expression.routine(argument);
        return true;
    }
    }
    return false;
}

// The left operand's truth where it decides, else the right one's, as 1 or 0.
template <NumberBody::Shape left, NumberBody::Shape right>
bool NumberBody::logicalShaped(const Expression& expression, const Value* slots, double& out)
{
    double leftNumber = 0.0;
    if (!read<left>(expression.operands[0], slots, leftNumber)) {
        return false;
    }
    if (const bool leftTruth = leftNumber != 0.0; leftTruth == expression.decidingTruth) {
        out = leftTruth ? 1.0 : 0.0;
        return true;
    }
    double rightNumber = 0.0;
    if (!read<right>(expression.operands[1], slots, rightNumber)) {
        return false;
    }
    out = rightNumber != 0.0 ? 1.0 : 0.0;
    return true;
}

NumberBody::Evaluator NumberBody::logicalFor(Shape left, Shape right)
{
    constexpr Shape S = Shape::Slot;
    constexpr Shape L = Shape::Literal;
    constexpr Shape O = Shape::Other;
    static constexpr Evaluator made[3][3] = {
        {&logicalShaped<S, S>, &logicalShaped<S, L>, &logicalShaped<S, O>},
        {&logicalShaped<L, S>, &logicalShaped<L, L>, &logicalShaped<L, O>},
        {&logicalShaped<O, S>, &logicalShaped<O, L>, &logicalShaped<O, O>},
    };
    return made[static_cast<int>(left)][static_cast<int>(right)];
}

// Where an element lies, read without changing any table or handing the element out; null where
// it is absent, handed out before, or lies in anything but a table.
const Variables::TableSlot* NumberBody::peekElement(const Expression& element, const Value* slots)
{
    Variables::HashTableVariable* table =
        element.container.empty() ? slots[element.slot].table() : peekInnerTable(element.container[0], slots);
    return element.textKey ? peekKey<true, Shape::Any>(table, element, slots)
                           : peekKey<false, Shape::Any>(table, element, slots);
}

template <bool textKey, NumberBody::Shape index>
[[gnu::always_inline]] inline const Variables::TableSlot* NumberBody::peekKey(Variables::HashTableVariable* table,
                                                                              const Expression& element,
                                                                              const Value* slots)
{
    if (!table) {
        return nullptr;
    }
    if constexpr (textKey) {
        return table->peekAt(std::string_view(element.key), element.hint);
    } else {
        double number = 0.0;
        if (!read<index>(element.operands[0], slots, number)) {
            return nullptr;
        }
        return table->peekAt(number);
    }
}

template <bool textKey, NumberBody::Shape index>
bool NumberBody::elementShaped(const Expression& element, const Value* slots, double& out)
{
    return numberIn(peekKey<textKey, index>(slots[element.slot].table(), element, slots), out);
}

template <bool textKey, NumberBody::Shape index, bool containerTextKey, NumberBody::Shape containerIndex>
bool NumberBody::innerElementShaped(const Expression& element, const Value* slots, double& out)
{
    const Expression& container = element.container[0];
    Variables::HashTableVariable* table =
        tableIn(peekKey<containerTextKey, containerIndex>(slots[container.slot].table(), container, slots));
    return numberIn(peekKey<textKey, index>(table, element, slots), out);
}

NumberBody::Evaluator NumberBody::elementReaderFor(const Expression& element)
{
    // A key is a text (0) or an index that is a variable (1), a literal (2) or anything else (3).
    const auto keyOf = [](const Expression& read) {
        return read.textKey ? 0 : 1 + static_cast<int>(shapeOf(read.operands[0]));
    };
    constexpr Shape S = Shape::Slot;
    constexpr Shape L = Shape::Literal;
    constexpr Shape O = Shape::Other;
    static constexpr Evaluator elements[4] = {&elementShaped<true, O>, &elementShaped<false, S>,
                                              &elementShaped<false, L>, &elementShaped<false, O>};
    static constexpr Evaluator innerElements[4][4] = {
        {&innerElementShaped<true, O, true, O>, &innerElementShaped<true, O, false, S>,
         &innerElementShaped<true, O, false, L>, &innerElementShaped<true, O, false, O>},
        {&innerElementShaped<false, S, true, O>, &innerElementShaped<false, S, false, S>,
         &innerElementShaped<false, S, false, L>, &innerElementShaped<false, S, false, O>},
        {&innerElementShaped<false, L, true, O>, &innerElementShaped<false, L, false, S>,
         &innerElementShaped<false, L, false, L>, &innerElementShaped<false, L, false, O>},
        {&innerElementShaped<false, O, true, O>, &innerElementShaped<false, O, false, S>,
         &innerElementShaped<false, O, false, L>, &innerElementShaped<false, O, false, O>},
    };
    if (element.kind == ExpressionKind::Element) {
        return elements[keyOf(element)];
    }
    if (element.kind == ExpressionKind::InnerElement && element.container[0].kind == ExpressionKind::Element &&
        element.container[0].container.empty()) {
        return innerElements[keyOf(element)][keyOf(element.container[0])];
    }
    return &evaluateAny;
}

bool NumberBody::numberIn(const Variables::TableSlot* found, double& out)
{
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

Variables::HashTableVariable* NumberBody::peekInnerTable(const Expression& element, const Value* slots)
{
    return tableIn(peekElement(element, slots));
}

Variables::HashTableVariable* NumberBody::tableIn(const Variables::TableSlot* found)
{
    if (!found || !found->isObject() || !Variables::HashTableVariable::isPlain(*found->object())) {
        return nullptr;
    }
    return static_cast<Variables::HashTableVariable*>(found->object().get());
}

Variables::HashTableVariable* NumberBody::tableOf(const Expression& expression, const Value* slots)
{
    if (expression.kind == ExpressionKind::Slot) {
        return slots[expression.slot].table();
    }
    if (expression.kind == ExpressionKind::Element || expression.kind == ExpressionKind::InnerElement) {
        return peekInnerTable(expression, slots);
    }
    return nullptr;
}

// asc of a letter of a text, as it gives the code; an index outside the text is the nodes'.
bool NumberBody::letterCode(const Expression& expression, const Value* slots, double& out)
{
    const Variables::StringVariable* text = slots[expression.slot].text();
    double index = 0.0;
    if (!text || !operand(expression.operands[0], slots, index) || !text->holdsLetterAt(index)) {
        return false;
    }
    out = Asc::code(text->byteAt(static_cast<std::size_t>(index)));
    return true;
}

// count or len of a table, as they count it; any other argument is the nodes'.
bool NumberBody::count(const Expression& expression, const Value* slots, double& out)
{
    const Variables::HashTableVariable* table = tableOf(expression.operands[0], slots);
    return table && Count::plainCount(*table, out);
}

// First a look that changes nothing, so that a store that gives up leaves every
// table as it was; then the hand-outs of the nodes' walk, which give a table the
// copy of an inner table that it still shares with a copy of itself.
Variables::HashTableVariable* NumberBody::storeTable(const Expression& element, const Value* slots)
{
    // One level is one look that hands out only what it finds to be a table.
    if (element.container.empty()) {
        return handOutTable(element, slots);
    }
    return peekInnerTable(element, slots) ? handOutTable(element, slots) : nullptr;
}

Variables::HashTableVariable* NumberBody::handOutTable(const Expression& element, const Value* slots)
{
    Variables::HashTableVariable* table =
        element.container.empty() ? slots[element.slot].table() : handOutTable(element.container[0], slots);
    if (!table) {
        return nullptr;
    }
    // The table that held it keeps it: the pointer stays good while the step runs.
    if (element.textKey) {
        return table->handOutTableAt(std::string_view(element.key), element.hint);
    }
    double index = 0.0;
    return operand(element.operands[0], slots, index) ? table->handOutTableAt(index) : nullptr;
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
        // A variable passes on as it is, a table too; so does an element.
        if (argument.kind == ExpressionKind::Slot) {
            bound = slots[argument.slot];
            continue;
        }
        if (argument.kind == ExpressionKind::Element || argument.kind == ExpressionKind::InnerElement) {
            double number = 0.0;
            if (const Variables::TableSlot* found = peekElement(argument, slots); numberIn(found, number)) {
                bound = Value::ofNumber(number);
            } else if (Variables::HashTableVariable* table = tableIn(found)) {
                bound = Value::ofTable(table);
            } else {
                return false;
            }
            continue;
        }
        double number = 0.0;
        if (!operand(argument, slots, number)) {
            return false;
        }
        bound = Value::ofNumber(number);
    }
    // No global for the callee: a body that reaches globals is called by the nodes only.
    const CustomFunction::ActiveCall active;
    return body->run(nullptr, frame, out, literal);
}

} // namespace OrvoInterpreter::Functions
