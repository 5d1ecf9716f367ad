// Shared set-up of the value tests: one run context, value makers and the
// printed lines of the errors recorded so far.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "errorreporting/error.h"
#include "errorreporting/errors.h"
#include "passable.h"
#include "tokens/lineinfo.h"
#include "tokens/token.h"
#include "variables/constantvariable.h"
#include "variables/doublevariable.h"
#include "variables/hashtablevariable.h"
#include "variables/refvariable.h"
#include "variables/stringvariable.h"
#include "variables/variable.h"

namespace ValuesTesting {

using namespace OrvoInterpreter;
using Variables::VariablePointer;

// Tests derive from this fixture to build values and look at the errors they cause. The makers
// hand the same context to every value, so an error recorded through any of them lands in the one
// list that messages() and errorCount() read. GoogleTest builds a new fixture object for each
// test, so that list starts empty.
class ValuesTest : public ::testing::Test {
protected:
    // Must be set before a maker runs, because each value is constructed with it.
    std::shared_ptr<Passable> passable = std::make_shared<Passable>();
    // Stays null; it is passed where a test does not check a line number.
    const std::shared_ptr<Tokens::Token> noToken;

    VariablePointer number(double value, const std::string& name = "") const
    {
        return std::make_shared<Variables::DoubleVariable>(passable, name, value);
    }
    VariablePointer text(const std::string& value, const std::string& name = "") const
    {
        return std::make_shared<Variables::StringVariable>(passable, name, value);
    }
    std::shared_ptr<Variables::HashTableVariable> table(const std::string& name = "") const
    {
        return std::make_shared<Variables::HashTableVariable>(passable, name);
    }
    VariablePointer constant(VariablePointer wrapped) const
    {
        return std::make_shared<Variables::ConstantVariable>(passable, std::move(wrapped));
    }
    VariablePointer reference(VariablePointer target) const
    {
        return std::make_shared<Variables::RefVariable>(passable, std::move(target));
    }
    // Only the line varies: tokenAt(3) makes a refusal end in "at line number 3".
    static std::shared_ptr<Tokens::Token> tokenAt(long long line)
    {
        return std::make_shared<Tokens::Token>("x", Types::TokenType::WORD,
                                               std::make_shared<Tokens::LineInfo>("", line, 0));
    }

    // Keeps the manager's order, so a test can compare several errors as one vector.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> lines;
        for (const auto& error : passable->getErrorManager()->get()) {
            lines.push_back(error->getMessage());
        }
        return lines;
    }
    long errorCount() const { return passable->getErrorManager()->count(); }
};

} // namespace ValuesTesting
