// What every program of ours does at the very end of main: whatever throws
// past the program's own handling (nothing but a shortage of memory should)
// ends it as a run-time error does, with one line on standard error.
#pragma once

namespace tovalesk {

// Runs `run(argc, argv)` and returns its status; an exception that escapes
// it is written as "NAME: what it says" and ends with ExitRuntimeError.
int RunProgram(const char* name, int (*toolMain)(int, char**), int argc, char** argv);

}  // namespace tovalesk
