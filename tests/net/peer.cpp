// The program with the loopback test back end as its online service: two of these play a network match with
// each other on one machine.
#include <cstdio>

#include "App/Options.h"
#include "App/Program.h"
#include "LoopbackMultiplayerAPI.h"

int main(int argc, char** argv)
{
    const App::ParseResult parsed = App::ParseOptions(argc, argv, App::ExecutablePath(argc > 0 ? argv[0] : nullptr));
    if (!parsed.options) {
        std::fputs((parsed.message + "\n").c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    App::RegisterTypes();
    NetTest::RegisterLoopbackBackEnd();
    return App::RunProgram(*parsed.options);
}
