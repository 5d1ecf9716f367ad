// NumberBody: the body of a user-defined function that does nothing but
// compute with the numbers of its parameters and locals (if and else, while,
// return, let, assignment, ++ and --, number literals, the arithmetic,
// comparisons, && and || of numbers, number elements of its table parameters
// read by index, and calls of functions of the same kind), kept as a small
// tree of its own that runs on plain doubles: a recursion such as fib or tak
// then costs no scope, no value object and no node visit per call, a loop of
// a helper such as gcd no node visit per step, and a function that reads a
// field of a record passed to it needs no copy of the record.
//
// Such a body records nothing, prints nothing and changes no value outside
// its own call, and its result depends on its arguments alone; so wherever a
// run cannot go on with plain numbers (a literal that is no longer a plain
// number, a local read before its let, where the nodes would read the global
// of that name, a path that ends without a return, calls nested too deep),
// it gives up, and the call runs through its nodes from the start, which
// then gives exactly what the nodes give, errors and stack trace included.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "variables/doublevariable.h"

namespace OrvoInterpreter::Nodes {
class AddVarNode;
class Node;
class NumberNode;
class UnaryMinusNode;
class WhileNode;
} // namespace OrvoInterpreter::Nodes

namespace OrvoInterpreter {
class Passable;
}

namespace OrvoInterpreter::Variables {
class CallSlots;
class HashTableVariable;
class StringVariable;
class Variable;
class TableSlot;
class Scope;
class VariablePlace;
} // namespace OrvoInterpreter::Variables

namespace OrvoInterpreter::Functions {

class CustomFunction;

class NumberBody {
public:
    using ScopePointer = std::shared_ptr<Variables::Scope>;
    // Frames hold every parameter on the stack; functions with more slots run
    // through their nodes.
    static constexpr std::size_t maximumSlots = 8;
    // A loop's variables, on the stack of its run only.
    static constexpr std::size_t maximumLoopSlots = 32;

    // The body of function, or null where it does anything else.
    static std::unique_ptr<NumberBody> compile(CustomFunction& function);
    // A loop in a function's body that does nothing but declare, assign and
    // step the call's variables with numbers and store numbers into the
    // tables they hold (no return), reading numbers, constants of numbers,
    // tables and the letters of texts, or null. It runs on copies of those
    // numbers and writes them back where it ends. Where it cannot go on with
    // plain numbers it gives up at the start of the step it was in: the
    // stores of that step are taken back, the numbers are written back as
    // that step found them, and the nodes run the loop on from there.
    static std::unique_ptr<NumberBody> compileLoop(const Nodes::WhileNode& loop);
    // The loop run on the call's variables; false where one of them does not
    // hold what it needs (nothing changed) or the run gave up (the steps
    // before the one it gave up in are made).
    bool runLoop(const std::shared_ptr<Passable>& passable, const ScopePointer& globalScope,
                 const ScopePointer& localScope) const;

    // A slot's value in a run: a number, or a table (held by the caller for
    // the whole run) whose number elements the body reads, or nothing yet (a
    // local before its let), or a text a loop reads the letters of. The body changes no table, so reading the table
    // the argument gave is reading the copy the parameter would hold. Eight
    // bytes, as a double: a table and nothing are signalling NaN patterns,
    // which no number the interpreter makes has (a number of either pattern
    // is kept as the quiet NaN of its sign, the sign being all of a NaN that
    // ever shows).
    class Value {
    public:
        static Value ofNumber(double number)
        {
            Value value;
            value.bits = std::bit_cast<std::uint64_t>(number);
            if ((value.bits & otherMask) == otherTag) {
                value.bits = std::bit_cast<std::uint64_t>(std::copysign(std::numeric_limits<double>::quiet_NaN(), number));
            }
            return value;
        }
        static Value ofTable(Variables::HashTableVariable* table)
        {
            Value value;
            value.bits = tableTag | reinterpret_cast<std::uintptr_t>(table);
            return value;
        }
        // Only for a loop, which reads a text's letters and passes it on to no body.
        static Value ofText(const Variables::StringVariable* text)
        {
            Value value;
            value.bits = absentTag | reinterpret_cast<std::uintptr_t>(text);
            return value;
        }
        static Value absent()
        {
            Value value;
            value.bits = absentTag;
            return value;
        }
        bool isTable() const { return (bits & tagMask) == tableTag; }
        bool isNumber() const { return (bits & otherMask) != otherTag; }
        double number() const { return std::bit_cast<double>(bits); }
        const Variables::StringVariable* text() const
        {
            return (bits & tagMask) == absentTag && bits != absentTag
                       ? reinterpret_cast<const Variables::StringVariable*>(static_cast<std::uintptr_t>(bits & ~tagMask))
                       : nullptr;
        }
        Variables::HashTableVariable* table() const
        {
            return isTable() ? reinterpret_cast<Variables::HashTableVariable*>(static_cast<std::uintptr_t>(bits & ~tagMask))
                             : nullptr;
        }

    private:
        static constexpr std::uint64_t tagMask = 0xFFFF'0000'0000'0000;
        static constexpr std::uint64_t tableTag = 0xFFF6'0000'0000'0000;
        static constexpr std::uint64_t absentTag = 0xFFF7'0000'0000'0000;
        // Both patterns at once: a number is anything else. A text is the
    // pattern of nothing with its pointer.
        static constexpr std::uint64_t otherMask = 0xFFFE'0000'0000'0000;
        static constexpr std::uint64_t otherTag = 0xFFF6'0000'0000'0000;
        std::uint64_t bits;
    };

    // The call's result from its parameters' values, one per slot of the
    // maximumSlots given (the locals' are the run's own); false where the
    // nodes must run the call instead. Where the nodes would hand out a
    // literal's own value object (return 5, or the result of a call that
    // does), literal is that literal's node, else null.
    // A body that reaches globals (see Compiler::globalsHold) reads them in
    // globalScope, without which it gives up, and writes those it changes
    // back where it returns.
    bool run(const ScopePointer* globalScope, Value* slots, double& result, const Nodes::NumberNode*& literal) const;

private:
    // A Routine is a call of a built-in of one number (see Function::numberRoutine),
    // a Count one of a built-in that counts a table (see Function::countsTables);
    // an InnerElement an element of a table that is an element in turn, a
    // Letter the code a built-in gives of a text's letter at an index (asc(s[i]),
    // see Function::givesLetterCodes), a Negation the unary minus of its node.
    enum class ExpressionKind : unsigned char {
        Slot, Literal, Combine, Logical, Call, Element, InnerElement, Routine, Count, Letter, Negation
    };
    // What an operand or an assigned value is, for the evaluator or the runner made for it.
    // Any is an operand of a kind not known where the evaluator was made.
    enum class Shape : unsigned char { Slot, Literal, Other, Any };
    struct Expression;
    using Evaluator = bool (*)(const Expression&, const Value*, double&);
    struct Expression {
        ExpressionKind kind = ExpressionKind::Slot;
        // How the expression is evaluated: the general road, or for an
        // operator one made for its operation and the kinds of its operands
        // (see combinerFor).
        Evaluator evaluator = &NumberBody::evaluateAny;
        Variables::DoubleVariable::Arithmetic operation = Variables::DoubleVariable::Arithmetic::Add;
        std::size_t slot = 0;
        const Nodes::NumberNode* literal = nullptr;
        const Nodes::UnaryMinusNode* negation = nullptr;
        CustomFunction* callee = nullptr;
        double (*routine)(double) = nullptr;
        // Whether the callee's parameter at each index has the slot of that index.
        bool inOrder = false;
        // An element read by a text literal's key, else by operands[0]'s number.
        bool textKey = false;
        // For && (false) and ||: the truth of the left operand that decides.
        bool decidingTruth = false;
        std::string key;
        // Where a text key was last found among a table's hashed keys (see TableEntries::findHinted).
        mutable std::uint32_t hint = 0;
        std::vector<Expression> operands;
        // An InnerElement's, and a store's into one: the expression of the
        // element that is the table it lies in.
        std::vector<Expression> container;
    };
    // The kinds from LoopDeclare on are a loop's own. A loop's let is a
    // LoopDeclare: the loop counts how often each of its variables is
    // declared, which decides what the variable holds after it. An assignment
    // to a variable the loop declares is a CheckedAssign, as the variable may
    // hold nothing yet. A TableLet is a let of another variable (let t = u)
    // whose variable the loop uses as a table: the let's own node makes it,
    // copy and all.
    enum class StatementKind : unsigned char {
        Return, If, While, Declare, Assign, Step, LoopDeclare, CheckedAssign, Store, TableLet
    };
    enum class Outcome : unsigned char { Returned, Continued, GaveUp };
    struct Statement;
    using Runner = Outcome (*)(const Statement&, Value*, double&, const Nodes::NumberNode*&);
    struct Statement {
        StatementKind kind = StatementKind::Return;
        // How the statement runs: by the road made for its kind once its
        // kind is settled (see prepare), else by the general one.
        Runner runner = &NumberBody::runAny;
        // The returned, declared or assigned value, or the condition of an if or a while.
        Expression value;
        // The body of a while, the branches of an if.
        std::vector<Statement> thenBranch;
        std::vector<Statement> elseBranch;
        // The variable a let, an assignment or a step changes, and a step's size.
        std::size_t slot = 0;
        double step = 0.0;
        // A store's element: an Element expression of the table's variable.
        Expression target;
        // For a store: whether nothing after it in its step of the loop can
        // give up, so that it never needs taking back.
        bool final = false;
        // A loop's let of another variable, which may turn out a TableLet.
        const Nodes::AddVarNode* declaring = nullptr;
    };
    // How a loop uses each of its variables: as a number, as a table whose
    // elements it reads or stores, or both; a variable it declares may hold
    // nothing yet where it is read; a text whose letters it reads.
    enum Uses : unsigned char { NumberUse = 1, TableUse = 2, DeclaredUse = 4, TextUse = 8 };
    // A global a function's body reaches: its slot, its variable, and whether the body changes it.
    struct Global {
        std::size_t slot;
        const Variables::VariablePlace* place;
        bool written;
    };
    // What a table let found its variable holding, put back where the step gives up.
    struct LetMade {
        const Variables::VariablePlace* place;
        std::shared_ptr<Variables::Variable> previous;
    };
    // What the loop now running runs in, for its table lets.
    struct Running {
        const NumberBody* loop;
        const std::shared_ptr<Passable>* passable;
        const ScopePointer* globalScope;
        const ScopePointer* localScope;
    };
    // For a run: where it runs, and the tables its lets replaced, which go
    // when it ends, also by an exception.
    class LetsKept {
    public:
        explicit LetsKept(const Running* here) : outer(running) { running = here; letsMade.clear(); }
        LetsKept(const LetsKept&) = delete;
        LetsKept& operator=(const LetsKept&) = delete;
        ~LetsKept()
        {
            letsMade.clear();
            running = outer;
        }

    private:
        const Running* outer;
    };
    // What a store that may need taking back found under its key: a number, or no element.
    struct StoreMade {
        Variables::HashTableVariable* table;
        const Statement* store;
        double index;
        double number;
        bool absent;
    };
    class Compiler;

    static Outcome execute(const std::vector<Statement>& block, Value* slots, double& result,
                           const Nodes::NumberNode*& literal);
    static Runner runnerFor(const Statement& statement);
    static void prepare(std::vector<Statement>& block);
    static Outcome runAny(const Statement& statement, Value* slots, double& result, const Nodes::NumberNode*& literal);
    static Outcome runReturn(const Statement& statement, Value* slots, double& result,
                             const Nodes::NumberNode*& literal);
    static Outcome runIf(const Statement& statement, Value* slots, double& result, const Nodes::NumberNode*& literal);
    // A let or an assignment: a loop's let counts its declarations, and an
    // assignment to a variable a loop declares first checks it holds a number.
    enum class Assigning : unsigned char { Plain, Checked, Declaring };
    template <Assigning assigning>
    static Runner assignerFor(Shape value);
    template <Assigning assigning, Shape value>
    static Outcome assign(const Statement& statement, Value* slots, double&, const Nodes::NumberNode*&);
    static Outcome step(const Statement& statement, Value* slots, double&, const Nodes::NumberNode*&);
    static Outcome store(const Statement& statement, Value* slots, double&, const Nodes::NumberNode*&);
    [[gnu::noinline]] static Outcome tableLet(const Statement& statement, Value* slots, double&,
                                              const Nodes::NumberNode*&);
    static void takeBackStores();
    static void takeBackLets();
    bool iterate(Value* frame) const;
    static void keep(Value* to, const Value* from, unsigned char* toCounts, const unsigned char* fromCounts,
                     std::size_t count);
    void writeBack(const Value* frame, const bool* wasEmpty, const std::shared_ptr<Passable>& passable,
                   const ScopePointer& globalScope, const ScopePointer& localScope) const;
    bool literalsHoldNumbers() const;
    static Outcome loop(const Statement& statement, Value* slots, double& result, const Nodes::NumberNode*& literal);
    static bool logical(const Expression& expression, const Value* slots, double& out)
    {
        return logicalShaped<Shape::Any, Shape::Any>(expression, slots, out);
    }
    template <Shape left, Shape right>
    static bool logicalShaped(const Expression& expression, const Value* slots, double& out);
    static Evaluator logicalFor(Shape left, Shape right);
    static bool evaluate(const Expression& expression, const Value* slots, double& out)
    {
        return expression.evaluator(expression, slots, out);
    }
    static bool evaluateAny(const Expression& expression, const Value* slots, double& out);
    static Shape shapeOf(const Expression& operand);
    static Evaluator combinerFor(Variables::DoubleVariable::Arithmetic operation, Shape left, Shape right);
    template <Variables::DoubleVariable::Arithmetic operation>
    static Evaluator combinerFor(Shape left, Shape right);
    template <Variables::DoubleVariable::Arithmetic operation, Shape left, Shape right>
    static bool combineShaped(const Expression& expression, const Value* slots, double& out);
    template <Shape shape>
    static bool read(const Expression& operand, const Value* slots, double& out);
    static bool slotNumber(const Expression& expression, const Value* slots, double& out)
    {
        const Value value = slots[expression.slot];
        out = value.number();
        return value.isNumber();
    }
    static bool literalNumber(const Expression& expression, double& out);
    static bool operand(const Expression& expression, const Value* slots, double& out);
    static bool leaf(const Expression& expression, const Value* slots, double& out, bool& gaveUp);
    static bool numberIn(const Variables::TableSlot* found, double& out);
    // The table a variable or an element holds; null for anything else.
    static Variables::HashTableVariable* tableOf(const Expression& expression, const Value* slots);
    static Variables::HashTableVariable* tableIn(const Variables::TableSlot* found);
    static bool count(const Expression& expression, const Value* slots, double& out);
    static bool letterCode(const Expression& expression, const Value* slots, double& out);
    static const Variables::TableSlot* peekElement(const Expression& element, const Value* slots);
    // The look of peekElement in a table found already, by an element's text
    // key or by its index read as an operand of the shape given.
    template <bool textKey, Shape index>
    static const Variables::TableSlot* peekKey(Variables::HashTableVariable* table, const Expression& element,
                                               const Value* slots);
    // The evaluator of a number element read where the element lies in a
    // variable's table, or in a table that is an element of one.
    static Evaluator elementReaderFor(const Expression& element);
    template <bool textKey, Shape index>
    static bool elementShaped(const Expression& element, const Value* slots, double& out);
    template <bool textKey, Shape index, bool containerTextKey, Shape containerIndex>
    static bool innerElementShaped(const Expression& element, const Value* slots, double& out);
    static Variables::HashTableVariable* peekInnerTable(const Expression& element, const Value* slots);
    // The table a store goes into, handed out level by level as the nodes' walk hands it out.
    static Variables::HashTableVariable* storeTable(const Expression& target, const Value* slots);
    static Variables::HashTableVariable* handOutTable(const Expression& element, const Value* slots);
    static bool call(const Expression& call, const Value* slots, double& out, const Nodes::NumberNode*& literal);
    bool loopValue(const Variables::CallSlots& slots, std::size_t slot, Value& out) const;
    [[gnu::noinline]] bool runWithGlobals(const ScopePointer* globalScope, Value* slots, double& result,
                                          const Nodes::NumberNode*& literal) const;
    bool readGlobals(const ScopePointer& globalScope, Value* slots) const;
    bool globalValue(const ScopePointer& globalScope, const ScopePointer& localScope, std::size_t slot,
                     Value& out) const;

    std::vector<Statement> statements;
    // The slots that are no parameter's, which each run begins without.
    std::vector<std::size_t> localSlots;
    // A function's globals.
    std::vector<Global> globals;
    // A loop's variable: the variable it stands for, that variable again
    // where the loop declares it (else null), the call's slot behind it, how
    // the loop uses it (Uses) and whether the loop writes it; together, as
    // each run's start and end reads them all.
    struct LoopSlot {
        const Variables::VariablePlace* place;
        const Variables::VariablePlace* declaredPlace;
        std::size_t callSlot;
        unsigned char uses;
        bool written;
    };
    std::vector<LoopSlot> loopSlots;
    // A loop's literals: each must hold a number when it starts, so that none
    // can give up while it runs (nothing it runs changes a literal's value).
    std::vector<const Nodes::NumberNode*> literals;
    // Whether a loop's step can give up once its start found every variable
    // holding what the loop uses it as; where it cannot, no step needs keeping.
    bool stepsMayGiveUp = true;
    // Whether a loop has a table let, which needs to know where it runs.
    bool letsTables = false;
    // The runs in a row that found a variable or a literal not holding what the loop needs.
    mutable std::uint32_t startsMissed = 0;
    // The stores of the step now running that may need taking back; only a
    // loop stores, and a loop runs no other loop's run inside it.
    static inline std::vector<StoreMade> storesMade;
    // The table lets of the step now running, and where that step runs.
    static inline std::vector<LetMade> letsMade;
    static inline const Running* running = nullptr;
    // How often the loop now running has declared each of its slots: 0, 1, or 2 for more.
    static inline unsigned char declarations[maximumLoopSlots] = {};
    // A step's stores, or table lets, beyond this many give up: the nodes then run the step.
    static constexpr std::size_t storesPerStep = 1024;
};

} // namespace OrvoInterpreter::Functions
