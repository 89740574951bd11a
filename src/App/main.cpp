/*
 * Turns the command line into options and runs the program with them, or prints the parser's
 * message and returns its exit code.
 */
#include <cstdio>

#include "App/Options.h"
#include "App/Program.h"

int main(int argc, char** argv)
{
    const App::ParseResult parsed = App::ParseOptions(argc, argv, App::ExecutablePath(argc > 0 ? argv[0] : nullptr));
    if (!parsed.options) {
        std::fputs((parsed.message + "\n").c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    return App::RunProgram(*parsed.options);
}
