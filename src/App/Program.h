#pragma once
// The program: reads its options, sets up the data, the profile and the devices, loads the first scene and runs
// the frame loop until the window closes, the game quits or the driver script ends; then saves and shuts down.
// Every failure at start-up is one line on standard error and a non-zero exit, never a crash.
#include "App/Options.h"

namespace App {

// Exit codes: 0 a good run; 1 a failed script or a fault while running; 2 bad options or data at start-up;
// 3 no window or drawing device.
enum ExitCode : int
{
    ExitOk = 0,
    ExitFailed = 1,
    ExitBadInput = 2,
    ExitNoDisplay = 3
};

// Runs the program with parsed options; returns the exit code.
int RunProgram(const Options& options);

// Registers every component and asset type that scene and data files may name, and the loaders of the main
// asset database. Safe to call more than once.
void RegisterTypes();

} // namespace App
