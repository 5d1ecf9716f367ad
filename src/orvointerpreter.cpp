#include "orvointerpreter.h"

#include <pthread.h>

#include <iostream>
#include <stack>

#include "errorreporting/error.h"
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

Interpreter::Interpreter()
{
    const auto nodeFactoryFactory = std::make_shared<Nodes::NodeFactoryFactory>();
    nodeFactory = nodeFactoryFactory->build(Nodes::ORVO_CODE);
    scanner = std::make_shared<Tokens::Scanner>();
}

std::optional<Interpreter::TokenVector> Interpreter::scanScript(const std::string& path)
{
    std::string content;
    const IO::IO::ReadResult read = IO::IO::read(path, content);
    if (read == IO::IO::ReadResult::NotOpened) {
        std::cerr << "Could not find file \"" + path + "\"" << std::endl;
        return std::nullopt;
    }
    if (read == IO::IO::ReadResult::NotRead) {
        std::cerr << "Could not read file \"" + path + "\"" << std::endl;
        return std::nullopt;
    }
    return scanner->tokenize(std::make_shared<Tokens::FileTokenManager>(Tokens::FileTokenManager::Content{content}));
}

bool Interpreter::executeFile(const std::string& path)
{
    const std::optional<TokenVector> tokens = scanScript(path);
    if (!tokens) {
        return false;
    }
    execute(*tokens);
    return true;
}

bool Interpreter::formatFile(const std::string& path)
{
    const std::optional<TokenVector> tokens = scanScript(path);
    const TokenVector none;
    std::cout << toString(tokens ? *tokens : none) << std::endl;
    return tokens.has_value();
}

bool Interpreter::benchmarkFile(const std::string& path)
{
    const std::optional<TokenVector> tokens = scanScript(path);
    if (!tokens) {
        return false;
    }
    benchmark(*tokens);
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

void Interpreter::execute(const TokenVector& tokens)
{
    runOnLargeStack([&]() {
        auto parser = std::make_unique<Parser>(tokens, nodeFactory, false);
        parser->execute();
        printErrors(parser->getPassable());
        printStackTrace(parser->getPassable()->getStackTraceManager());
    });
}

std::string Interpreter::toString(const TokenVector& tokens)
{
    std::string text;
    runOnLargeStack([&]() {
        auto parser = std::make_unique<Parser>(tokens, nodeFactory, true);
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

void* runWork(void* work)
{
    (*static_cast<std::function<void()>*>(work))();
    return nullptr;
}

} // namespace

void Interpreter::runOnLargeStack(std::function<void()> work)
{
    if (Helpers::RunStack::run(runStackSize, work)) {
        return;
    }
    // A thread gives the same room where the stack cannot be switched.
    pthread_attr_t attributes;
    bool started = false;
    pthread_t thread;
    if (pthread_attr_init(&attributes) == 0) {
        started = pthread_attr_setstacksize(&attributes, runStackSize) == 0 &&
                  pthread_create(&thread, &attributes, runWork, &work) == 0;
        pthread_attr_destroy(&attributes);
    }
    if (!started) {
        // Without a thread (for example under a tight address-space limit)
        // the run still happens, on the caller's stack.
        work();
        return;
    }
    pthread_join(thread, nullptr);
}

} // namespace OrvoInterpreter
