// The entry point: picks the mode from the command line and drives the interpreter.
#include <iostream>
#include <memory>
#include <string>

#include "orvointerpreter.h"

// The four usage lines on standard error, with the program name when there is one.
void printHelp(int argc, char** argv)
{
    if (argc > 0) {
        const std::string name = argv[0];
        std::cerr << "1. Usage: " << name << " [filename] to run file." << std::endl;
        std::cerr << "2. Usage: " << name << " -t [text] to run text." << std::endl;
        std::cerr << "3. Usage: " << name << " --oc [filename] for OrvoCode formatter" << std::endl;
        std::cerr << "4. Usage: " << name << " -h or --help for help." << std::endl;
        return;
    }
    std::cerr << "1. Usage: [filename] to run file." << std::endl;
    std::cerr << "2. Usage: -t [text] to run text." << std::endl;
    std::cerr << "3. Usage: --oc for OrvoCode formatter" << std::endl;
    std::cerr << "4. Usage: -h or --help for help." << std::endl;
}

// One whitespace-delimited word from standard input; the empty text at the end of input.
std::string readUserInput()
{
    std::string word;
    if (!(std::cin >> word)) {
        return "";
    }
    return word;
}

// Each word is a program of its own; "exit" or the end of input ends the loop.
static void runTextMode(OrvoInterpreter::Interpreter& interpreter)
{
    while (true) {
        const std::string word = readUserInput();
        std::cout << word << std::endl;
        if (word == "exit" || word.empty()) {
            return;
        }
        interpreter.executeText(word);
    }
}

// Output that never arrived (a full disk, a closed pipe) fails the whole run,
// whatever its status was; flushing first catches what is still buffered.
static int checkedOutput(int status)
{
    std::cout.flush();
    if (std::cout) {
        return status;
    }
    std::cerr << "Could not write to standard output" << std::endl;
    return 1;
}

static int runMode(int argc, char** argv)
{
    const auto interpreter = std::make_shared<OrvoInterpreter::Interpreter>();
    if (argc <= 1) {
        printHelp(argc, argv);
        return 1;
    }
    bool benchmark = false;
    for (int index = 0; index < argc; ++index) {
        if (std::string(argv[index]) == "-b") {
            benchmark = true;
        }
    }
    const std::string first = argv[1];
    if (first == "-h" || first == "--help") {
        printHelp(argc, argv);
        return 0;
    }
    if (first == "-t") {
        runTextMode(*interpreter);
        return 0;
    }
    // A script file that cannot be opened or read is, with output that cannot
    // be written, the one failure that changes the exit status; errors inside
    // a script never do.
    if (first == "--oc" && argc == 3) {
        return interpreter->formatFile(argv[2]) ? 0 : 1;
    }
    if (benchmark) {
        return interpreter->benchmarkFile(first) ? 0 : 1;
    }
    return interpreter->executeFile(first) ? 0 : 1;
}

int main(int argc, char** argv)
{
    return checkedOutput(runMode(argc, argv));
}
