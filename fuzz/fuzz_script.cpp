// The libFuzzer entry point: every input is a script that goes through the interpreter's
// own code, scanned from a text and from a file, formatted and run, each run in a fresh
// run context. Build it with -DORVO_FUZZ=ON, which also compiles in the step budget.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "allocationlimit.h"
#include "helpers/stepbudget.h"
#include "nodes/nodefactory.h"
#include "nodes/nodefactoryfactory.h"
#include "orvointerpreter.h"
#include "parser/parser.h"
#include "passable.h"

namespace {

using OrvoInterpreter::Interpreter;
using TokenVector = Interpreter::TokenVector;

// Built-ins that reach outside the process (the shell, files, directories, standard input,
// sleeping, the network) and the import statement, which reads a file. An input holding any
// of these names anywhere is not run, so fuzzing never touches the machine; the test is on
// the raw bytes, so that no spelling the scanner might still read as the name slips through.
constexpr std::string_view systemNames[] = {
    "command", "fileWrite", "fileRead", "fileExists", "dir", "scan", "sleep", "http", "import",
};

bool touchesSystem(std::string_view script)
{
    for (const std::string_view name : systemNames) {
        if (script.find(name) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

[[noreturn]] void fail(const char* what)
{
    std::perror(what);
    std::abort();
}

// The interpreter gives each run a thread with Interpreter::runStackSize of stack, which
// its nesting and call-depth limits are sized for. Starting a thread costs more than most
// inputs take to run, so the fuzzer runs them on its own main thread instead and gives that
// thread the same room: the stack limit is raised and the process started anew, since the
// layout of the main stack is fixed when a program starts. Forked fuzzing workers inherit
// the limit.
void ensureLargeStack(char** argv)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) != 0) {
        fail("fuzz_script: cannot read the stack limit");
    }
    const rlim_t wanted = Interpreter::runStackSize;
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= wanted) {
        return;
    }
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted) {
        std::fprintf(stderr, "fuzz_script: the hard stack limit is below %zu bytes\n", Interpreter::runStackSize);
        std::exit(1);
    }
    limit.rlim_cur = wanted;
    if (setrlimit(RLIMIT_STACK, &limit) != 0) {
        fail("fuzz_script: cannot raise the stack limit");
    }
    execv("/proc/self/exe", argv);
    fail("fuzz_script: cannot restart with the larger stack");
}

// The script file of the file paths: an anonymous in-memory file reached through its
// /proc name, so that nothing is left on disk, whatever ends the fuzzer.
int scriptDescriptor = -1;
std::string scriptPath;

void storeScript(std::string_view script)
{
    if (ftruncate(scriptDescriptor, 0) != 0) {
        fail("fuzz_script: cannot empty the in-memory script file");
    }
    std::size_t written = 0;
    while (written < script.size()) {
        const ssize_t count = pwrite(scriptDescriptor, script.data() + written, script.size() - written,
                                     static_cast<off_t>(written));
        if (count <= 0) {
            fail("fuzz_script: cannot write the in-memory script file");
        }
        written += static_cast<std::size_t>(count);
    }
}

// Made once, like the command line's interpreter, which also serves many programs in text
// mode; every run below still gets a parser and a run context of its own.
Interpreter* interpreter = nullptr;
std::shared_ptr<OrvoInterpreter::Nodes::NodeFactory> nodeFactory;

// What Interpreter::toString and Interpreter::execute do, minus their thread.
void format(const TokenVector& tokens)
{
    const auto parser = std::make_unique<OrvoInterpreter::Parser>(tokens, nodeFactory, true);
    std::cout << parser->toString() << std::endl;
}

void run(const TokenVector& tokens)
{
    OrvoInterpreter::Helpers::StepBudget::reset();
    const auto parser = std::make_unique<OrvoInterpreter::Parser>(tokens, nodeFactory, false);
    parser->execute();
    interpreter->printErrors(parser->getPassable());
    interpreter->printStackTrace(parser->getPassable()->getStackTraceManager());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    ensureLargeStack(*argv);
    // What the scripts print would flood the fuzzer's log and slow it down; the fuzzer
    // reports on standard error, which stays open.
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, STDOUT_FILENO) < 0) {
        fail("fuzz_script: cannot send standard output to /dev/null");
    }
    close(null);
    scriptDescriptor = memfd_create("orvo-fuzz-script", MFD_CLOEXEC);
    if (scriptDescriptor < 0) {
        fail("fuzz_script: cannot create the in-memory script file");
    }
    scriptPath = "/proc/self/fd/" + std::to_string(scriptDescriptor);
    interpreter = new Interpreter();
    nodeFactory = OrvoInterpreter::Nodes::NodeFactoryFactory().build(OrvoInterpreter::Nodes::ORVO_CODE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string script(reinterpret_cast<const char*>(data), size);
    if (touchesSystem(script)) {
        // Kept out of the corpus: mutating it further would only be skipped again.
        return -1;
    }
    // No allocation of this input may exceed the limit, and those of each run (its parse
    // included) count against that run's step budget.
    const AllocationLimit limit;
    // Text mode: line feeds stay in the source, and lines count from 0.
    const TokenVector textTokens = interpreter->parseText(script);
    format(textTokens);
    run(textTokens);
    // File mode, as the command line runs and formats a file: each with a scan of its own.
    storeScript(script);
    format(interpreter->parseFile(scriptPath));
    run(interpreter->parseFile(scriptPath));
    return 0;
}
