// The libFuzzer entry point: every input is a script that goes through the interpreter's
// own paths (scanned from a text and from a file, formatted, run), each in a fresh run
// context. Build it with -DORVO_FUZZ=ON, which also compiles in the step budget.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "orvointerpreter.h"

namespace {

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

// The script file of the file paths: an anonymous in-memory file reached through its
// /proc name, so that nothing is left on disk, whatever ends the fuzzer.
int scriptDescriptor = -1;
std::string scriptPath;

bool storeScript(std::string_view script)
{
    if (ftruncate(scriptDescriptor, 0) != 0) {
        return false;
    }
    std::size_t written = 0;
    while (written < script.size()) {
        const ssize_t count = pwrite(scriptDescriptor, script.data() + written, script.size() - written,
                                     static_cast<off_t>(written));
        if (count <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

void fail(const char* what)
{
    std::perror(what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string script(reinterpret_cast<const char*>(data), size);
    if (touchesSystem(script)) {
        // Kept out of the corpus: mutating it further would only be skipped again.
        return -1;
    }
    // Every call below builds its own parser and so its own run context; the interpreter
    // is new too, so that nothing one input leaves behind can hide a fault of the next.
    OrvoInterpreter::Interpreter interpreter;
    // Text mode: line feeds stay in the source, and lines count from 0.
    const OrvoInterpreter::Interpreter::TokenVector textTokens = interpreter.parseText(script);
    interpreter.toString(textTokens);
    interpreter.execute(textTokens);
    // File mode: the formatter and the run, each with its own scan, as the command line does.
    if (!storeScript(script)) {
        fail("fuzz_script: cannot write the in-memory script file");
    }
    interpreter.formatFile(scriptPath);
    interpreter.executeFile(scriptPath);
    return 0;
}
