#include "orvointerpreter.h"

#include <pthread.h>
#include <sys/resource.h>

#include <exception>
#include <iostream>
#include <new>
#include <stack>

#include "errorreporting/error.h"
#include "errorreporting/errorfactory.h"
#include "errorreporting/errors.h"
#include "errorreporting/stacktrace.h"
#include "errorreporting/stacktracemanager.h"
#include "helpers/runstack.h"
#include "io/io.h"
#include "nodes/nodefactory.h"
#include "nodes/nodefactoryfactory.h"
#include "parser/parser.h"
#include "passable.h"
#include "tokens/filetokenmanager.h"
#include "tokens/scanner.h"
#include "tokens/texttokenmanager.h"
#include "tokens/token.h"

namespace OrvoInterpreter {

Interpreter::Interpreter() : outOfMemoryLine(ErrorReporting::ErrorFactory().outOfMemory()->getMessage())
{
    const auto nodeFactoryFactory = std::make_shared<Nodes::NodeFactoryFactory>();
    nodeFactory = nodeFactoryFactory->build(Nodes::ORVO_CODE);
    scanner = std::make_shared<Tokens::Scanner>();
}

std::shared_ptr<Tokens::TokenManager> Interpreter::readScript(const std::string& path)
{
    std::string content;
    const IO::IO::ReadResult read = IO::IO::read(path, content);
    if (read == IO::IO::ReadResult::NotOpened) {
        std::cerr << "Could not find file \"" + path + "\"" << std::endl;
        return nullptr;
    }
    if (read == IO::IO::ReadResult::NotRead) {
        std::cerr << "Could not read file \"" + path + "\"" << std::endl;
        return nullptr;
    }
    try {
        return std::make_shared<Tokens::FileTokenManager>(Tokens::FileTokenManager::Content{content});
    } catch (const std::bad_alloc&) {
        // Read, but with no room for its characters: as unreadable as an endless file.
        std::cerr << "Could not read file \"" + path + "\"" << std::endl;
        return nullptr;
    }
}

bool Interpreter::executeFile(const std::string& path)
{
    auto source = readScript(path);
    if (!source) {
        return false;
    }
    // Scanned as the parser reads it: the tokens of a large script never all exist at once.
    execute(Tokens::TokenStream(std::move(source)));
    return true;
}

void Interpreter::executeText(const std::string& text)
{
    execute(Tokens::TokenStream(std::make_shared<Tokens::TextTokenManager>(text)));
}

bool Interpreter::formatFile(const std::string& path)
{
    auto source = readScript(path);
    const bool found = source != nullptr;
    std::cout << toString(found ? Tokens::TokenStream(std::move(source)) : Tokens::TokenStream(TokenVector{}))
              << std::endl;
    return found;
}

bool Interpreter::benchmarkFile(const std::string& path)
{
    const auto source = readScript(path);
    if (!source) {
        return false;
    }
    try {
        benchmark(scanner->tokenize(source));
    } catch (const std::bad_alloc&) {
        std::cout << outOfMemoryLine << std::endl;
    }
    return true;
}

Interpreter::TokenVector Interpreter::parseFile(const std::string& path)
{
    return scanner->tokenize(std::make_shared<Tokens::FileTokenManager>(path));
}

Interpreter::TokenVector Interpreter::parseText(const std::string& text)
{
    return scanner->tokenize(std::make_shared<Tokens::TextTokenManager>(text));
}

void Interpreter::execute(TokenVector tokens)
{
    execute(Tokens::TokenStream(std::move(tokens)));
}

void Interpreter::execute(Tokens::TokenStream tokens)
{
    runOnLargeStack([&]() {
        try {
            run(tokens);
        } catch (const std::bad_alloc&) {
            // The run records a failed allocation itself; this is for one that
            // failed again while its errors were printed. The run is gone by now.
            std::cout << outOfMemoryLine << std::endl;
        }
    });
}

void Interpreter::run(Tokens::TokenStream& tokens)
{
    auto parser = std::make_unique<Parser>(std::move(tokens), nodeFactory, false);
    parser->execute();
    printErrors(parser->getPassable());
    printStackTrace(parser->getPassable()->getStackTraceManager());
}

std::string Interpreter::toString(TokenVector tokens)
{
    return toString(Tokens::TokenStream(std::move(tokens)));
}

std::string Interpreter::toString(Tokens::TokenStream tokens)
{
    std::string text;
    runOnLargeStack([&]() {
        auto parser = std::make_unique<Parser>(std::move(tokens), nodeFactory, true);
        text = parser->toString();
    });
    return text;
}

void Interpreter::printErrors(const std::shared_ptr<Passable>& passable)
{
    for (const auto& error : passable->getErrorManager()->get()) {
        std::cout << error->getMessage() << std::endl;
    }
}

// The stack holds the innermost call on the bottom; reversing it prints the
// entries in the order they were pushed.
void Interpreter::printStackTrace(const std::shared_ptr<ErrorReporting::StackTraceManager>& stackTraceManager)
{
    std::stack<std::shared_ptr<ErrorReporting::StackTrace>> entries;
    while (!stackTraceManager->isEmpty()) {
        entries.push(stackTraceManager->top());
        stackTraceManager->pop();
    }
    while (!entries.empty()) {
        std::cout << entries.top()->toString() << std::endl;
        entries.pop();
    }
}

void Interpreter::benchmark(const TokenVector&)
{}

namespace {

struct ThreadWork {
    std::function<void()>* work;
    std::exception_ptr failure;
};

void* runWork(void* argument)
{
    auto& thread = *static_cast<ThreadWork*>(argument);
    // An exception must not leave a thread's start function: it is passed on
    // to the thread that waits for this one.
    try {
        (*thread.work)();
    } catch (...) {
        thread.failure = std::current_exception();
    }
    return nullptr;
}

} // namespace

// A thread gives the same room where the stack cannot be switched; false when
// none could be started.
bool Interpreter::runOnThread(std::size_t size, std::function<void()>& work)
{
    pthread_attr_t attributes;
    bool started = false;
    pthread_t thread;
    ThreadWork threadWork{&work, nullptr};
    if (pthread_attr_init(&attributes) == 0) {
        started = pthread_attr_setstacksize(&attributes, size) == 0 &&
                  pthread_create(&thread, &attributes, runWork, &threadWork) == 0;
        pthread_attr_destroy(&attributes);
    }
    if (!started) {
        return false;
    }
    pthread_join(thread, nullptr);
    if (threadWork.failure) {
        std::rethrow_exception(threadWork.failure);
    }
    return true;
}

// Under a limit on the address space the full size may not be had, and a stack
// that takes most of what the limit leaves would starve the run of memory: an
// eighth of the limit at most, which still holds more than the process's stack.
std::size_t Interpreter::runStackSizeUnderLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return runStackSize;
    }
    std::size_t size = runStackSize;
    while (size > smallestRunStackSize && size > limit.rlim_cur / 8) {
        size /= 2;
    }
    return size;
}

void Interpreter::runOnLargeStack(std::function<void()> work)
{
    // The limits of nesting and calls follow whichever stack the run gets.
    for (std::size_t size = runStackSizeUnderLimit(); size >= smallestRunStackSize; size /= 2) {
        if (Helpers::RunStack::run(size, work) || runOnThread(size, work)) {
            return;
        }
    }
    // Without either the run still happens, on the caller's stack.
    work();
}

} // namespace OrvoInterpreter
