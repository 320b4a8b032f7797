// tilvora-cli: the game without a window, for scripts, bots, replays and tests.

#include "cli/app.h"
#include "tilvora/build_settings.h"

#include <iostream>

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const tilvora::AppInfo app{tilvora::kHomePage, tilvora::kCreditLine};
    return tilvora::cli::runCli(args, std::cin, std::cout, std::cerr, app);
}
