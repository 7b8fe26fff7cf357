// What every program of ours does at the very end of main.
#include "ProgramMain.h"

#include <cstdio>
#include <exception>

#include "ExitStatus.h"

namespace tovalesk {

int RunProgram(const char* name, int (*run)(int, char**), int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
    } catch (...) {
        std::fprintf(stderr, "%s: unknown error\n", name);
    }
    return ExitRuntimeError;
}

}  // namespace tovalesk
