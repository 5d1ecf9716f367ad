// The script file itself: read once and whole, or refused with a message.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "address_space_limit.h"
#include "io/io.h"
#include "orvointerpreter.h"

using OrvoInterpreter::Interpreter;

namespace {

using Mode = std::function<bool(Interpreter&, const std::string&)>;

// Each entry returns true on success, which lets one test demand the same refusal and the same
// message from all three ways into the interpreter.
const std::vector<std::pair<std::string, Mode>> modes = {
    {"run", [](Interpreter& interpreter, const std::string& path) { return interpreter.executeFile(path); }},
    {"format", [](Interpreter& interpreter, const std::string& path) { return interpreter.formatFile(path); }},
    {"scan only", [](Interpreter& interpreter, const std::string& path) { return interpreter.benchmarkFile(path); }},
};

// Run in a child process: the limit leaves 256 MB, far below the read limit.
int runZerosUnderAnAddressSpaceLimit()
{
    // The exit codes keep the outcomes apart: 2 when the limit could not be set, 1 when the script
    // was refused, 0 when it was accepted.
    if (!AddressSpaceLimit::leave(std::size_t{256} << 20)) {
        return 2;
    }
    Interpreter interpreter;
    return interpreter.executeFile("/dev/zero") ? 0 : 1;
}

} // namespace

TEST(InterpreterScriptFileTest, AScriptAboveTheReadLimitIsRefusedInEveryMode)
{
    const std::string path = (std::filesystem::path(testing::TempDir()) / "orvo_sparse_script.oc").string();
    std::ofstream(path) << "print(1);";
    // truncate extends the file with zeros to one byte above the limit without writing them. The
    // valid statement at its start must not run either.
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(OrvoInterpreter::IO::IO::readLimit) + 1), 0);
    for (const auto& [name, mode] : modes) {
        SCOPED_TRACE(name);
        Interpreter interpreter;
        testing::internal::CaptureStderr();
        const bool done = mode(interpreter, path);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not read file \"" + path + "\"\n");
        EXPECT_FALSE(done);
    }
    std::filesystem::remove(path);
}

TEST(InterpreterScriptFileTest, AnEndlessScriptIsRefused)
{
    if (AddressSpaceLimit::unavailable()) {
        GTEST_SKIP() << "the sanitizer's shadow memory does not fit under an address-space limit";
    }
    // The threadsafe style starts the test binary afresh for the child, so the child does not
    // inherit the state of other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // _Exit ends the child without running destructors or exit handlers, so only the interpreter's
    // own message can match.
    EXPECT_EXIT(std::_Exit(runZerosUnderAnAddressSpaceLimit()), testing::ExitedWithCode(1),
                "^Could not read file \"/dev/zero\"\n$");
}
