// Missing argument nodes in the HTTP built-ins. The parser never leaves a hole
// in a call's arguments, so only a hand-built call shows that each of them
// gives nothing, records nothing and makes no request.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "functions/httpdeletefunction.h"
#include "functions/httpgetfunction.h"
#include "functions/httpheadfunction.h"
#include "functions/httppostfunction.h"
#include "functions/httpputfunction.h"
#include "nodes_fixture.h"

namespace {

using namespace NodesTesting;
using Functions::Function;

// Every test runs over all five built-ins, so they are held to one shared contract for missing
// nodes. The function's name is added to each check to show which one broke it.
class HttpFunctionsTest : public NodesTest {
protected:
    std::vector<std::shared_ptr<Function>> allFive() const
    {
        return {std::make_shared<Functions::HttpGetFunction>(passable),
                std::make_shared<Functions::HttpPostFunction>(passable),
                std::make_shared<Functions::HttpPutFunction>(passable),
                std::make_shared<Functions::HttpDeleteFunction>(passable),
                std::make_shared<Functions::HttpHeadFunction>(passable)};
    }
};

TEST_F(HttpFunctionsTest, MissingAddressNodeGivesNothingSilently)
{
    for (const auto& function : allFive()) {
        // The argument count is valid here, and only the node is null, so no error may be
        // recorded.
        EXPECT_TRUE(function->execute(token, global, global, {nullptr}).empty()) << function->getName();
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(HttpFunctionsTest, MissingAddressNodeComesToLightOnlyAfterTheBodyRan)
{
    for (const auto& function : allFive()) {
        // The body is evaluated before the address is looked at: its probe runs once although the
        // call then gives nothing.
        const auto body = giving(newText("body"));
        EXPECT_TRUE(function->execute(token, global, global, {nullptr, body}).empty()) << function->getName();
        EXPECT_EQ(body->runs, 1) << function->getName();
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(HttpFunctionsTest, MissingBodyNodeLeavesTheAddressUnevaluated)
{
    for (const auto& function : allFive()) {
        const auto address = giving(newText("http://127.0.0.1:1/"));
        EXPECT_TRUE(function->execute(token, global, global, {address, nullptr}).empty()) << function->getName();
        // A missing body is noticed before the address is evaluated, so there is no address that a
        // request could use. Together with the test above this fixes the order: body first, then
        // address.
        EXPECT_EQ(address->runs, 0) << function->getName();
    }
    EXPECT_TRUE(messages().empty());
}

} // namespace
