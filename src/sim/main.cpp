// tilvora-sim: the computer against a scripted player, many games through the real core.

#include "sim/app.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return tilvora::sim::runSim(args, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1);
}
