// Interpreter: the facade that scans a script, hands it to a parser to run or
// to format, and prints the errors and the stack trace of the run.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tokens/tokenstream.h"

namespace OrvoInterpreter {
class Passable;
}

namespace OrvoInterpreter::Tokens {
class Token;
class Scanner;
} // namespace OrvoInterpreter::Tokens

namespace OrvoInterpreter::Nodes {
class NodeFactory;
}

namespace OrvoInterpreter::ErrorReporting {
class StackTraceManager;
}

namespace OrvoInterpreter {

class Interpreter {
public:
    using TokenVector = std::vector<std::shared_ptr<Tokens::Token>>;

    // The stack each run gets. Parsing, running, printing and releasing a
    // tree all recurse once per level of nesting, and user-defined calls once
    // per call; the parser's nesting limit and the call-depth limit are sized
    // so that both fit in this with a wide margin, also in sanitizer builds.
    static constexpr std::size_t runStackSize = std::size_t{1} << 30;
    // The smallest stack of its own a run is worth moving to, where the full
    // size cannot be had; below it the run stays on the caller's stack.
    static constexpr std::size_t smallestRunStackSize = std::size_t{16} << 20;

    Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // Each mode opens and reads the script file once (a pipe gives its bytes
    // only once) and gives false, after a message on standard error, when the
    // file cannot be opened or read whole (see IO::read).
    bool executeFile(const std::string& path);
    // Text mode: the text runs as a program of its own.
    void executeText(const std::string& text);
    // Formatter mode: the formatted text and a line break on standard output,
    // an empty line for a file that cannot be opened or read.
    bool formatFile(const std::string& path);
    // Scan-only mode: the tokens are made and dropped.
    bool benchmarkFile(const std::string& path);

    // The empty vector when the file cannot be opened or read.
    TokenVector parseFile(const std::string& path);
    TokenVector parseText(const std::string& text);
    // Runs the tokens as one program, then prints its errors and stack trace.
    void execute(TokenVector tokens);
    void execute(Tokens::TokenStream tokens);
    std::string toString(TokenVector tokens);
    std::string toString(Tokens::TokenStream tokens);
    void printErrors(const std::shared_ptr<Passable>& passable);
    void printStackTrace(const std::shared_ptr<ErrorReporting::StackTraceManager>& stackTraceManager);
    void benchmark(const TokenVector& tokens);

private:
    // The characters of the script file, read once; empty, after its message on
    // standard error, when the file cannot be opened or read.
    std::shared_ptr<Tokens::TokenManager> readScript(const std::string& path);
    // Runs work with runStackSize of stack: on a stack of its own on this thread
    // where it can, else on a thread of its own that it waits for, so that the
    // program stays logically single-threaded either way.
    static void runOnLargeStack(std::function<void()> work);
    static bool runOnThread(std::size_t size, std::function<void()>& work);
    static std::size_t runStackSizeUnderLimit();
    // Parses and runs the tokens, then prints the errors and the stack trace.
    void run(Tokens::TokenStream& tokens);

    std::shared_ptr<Nodes::NodeFactory> nodeFactory;
    std::shared_ptr<Tokens::Scanner> scanner;
    // Made up front: when it is needed, there may be no memory to make it.
    const std::string outOfMemoryLine;
};

} // namespace OrvoInterpreter
