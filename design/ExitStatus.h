// How the program and its companion tools end, for scripts that run them.
#pragma once

namespace tovalesk {

inline constexpr int ExitDone = 0;
// The program found no display to open its window on.
inline constexpr int ExitNoDisplay = 1;
// The companion could not make its output.
inline constexpr int ExitFailed = 1;
// A companion was given arguments it cannot use.
inline constexpr int ExitBadArguments = 2;
// A run-time error was reported: the program's own or a companion's.
inline constexpr int ExitRuntimeError = 3;

}  // namespace tovalesk
