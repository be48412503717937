/*
 * Hands the arguments and standard streams to RunCommandLine, whose result becomes the exit code.
 */
#include <unistd.h>

#include <iostream>

#include "app/cli/CommandLine.h"

int main(int argc, char** argv) {
    return app::RunCommandLine(argc, argv, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1);
}
