// NumberBody: the body of a user-defined function that does nothing but
// compute with the numbers of its parameters (if and else, return, number
// literals, the arithmetic and comparisons of numbers, and calls of functions
// of the same kind), kept as a small tree of its own that runs on plain
// doubles: a recursion such as fib or tak then costs no scope, no value
// object and no node visit per call.
//
// Such a body records nothing, prints nothing and changes no value, and its
// result depends on its arguments alone; so wherever a run cannot go on with
// plain numbers (a literal that is no longer a plain number, a path that ends
// without a return, calls nested too deep), it gives up, and the call runs
// through its nodes from the start, which then gives exactly what the nodes
// give, errors and stack trace included.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "variables/doublevariable.h"

namespace OrvoInterpreter::Nodes {
class Node;
class NumberNode;
} // namespace OrvoInterpreter::Nodes

namespace OrvoInterpreter::Functions {

class CustomFunction;

class NumberBody {
public:
    // Frames hold every parameter on the stack; functions with more slots run
    // through their nodes.
    static constexpr std::size_t maximumSlots = 8;

    // The body of function, or null where it does anything else.
    static std::unique_ptr<NumberBody> compile(CustomFunction& function);

    // The call's result from its parameters' numbers, one per slot; false
    // where the nodes must run the call instead. Where the nodes would hand
    // out a literal's own value object (return 5, or the result of a call
    // that does), literal is that literal's node, else null.
    bool run(const double* slots, double& result, const Nodes::NumberNode*& literal) const;

private:
    enum class ExpressionKind : unsigned char { Slot, Literal, Combine, Call };
    struct Expression {
        ExpressionKind kind = ExpressionKind::Slot;
        Variables::DoubleVariable::Arithmetic operation = Variables::DoubleVariable::Arithmetic::Add;
        std::size_t slot = 0;
        const Nodes::NumberNode* literal = nullptr;
        CustomFunction* callee = nullptr;
        // Whether the callee's parameter at each index has the slot of that index.
        bool inOrder = false;
        std::vector<Expression> operands;
    };
    enum class StatementKind : unsigned char { Return, If };
    struct Statement {
        StatementKind kind = StatementKind::Return;
        // The returned value, or the condition of an if.
        Expression value;
        std::vector<Statement> thenBranch;
        std::vector<Statement> elseBranch;
    };
    enum class Outcome : unsigned char { Returned, Continued, GaveUp };

    class Compiler;

    static Outcome execute(const std::vector<Statement>& block, const double* slots, double& result,
                           const Nodes::NumberNode*& literal);
    static bool evaluate(const Expression& expression, const double* slots, double& out);
    static bool operand(const Expression& expression, const double* slots, double& out);
    static bool leaf(const Expression& expression, const double* slots, double& out, bool& gaveUp);
    static bool call(const Expression& call, const double* slots, double& out, const Nodes::NumberNode*& literal);

    std::vector<Statement> statements;
};

} // namespace OrvoInterpreter::Functions
