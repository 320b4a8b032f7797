#include "app/command_line.h"

#include "tilvora/version.h"

namespace tilvora::app {

EarlyAnswer earlyAnswer(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h")
            return EarlyAnswer::Help;
        if (arg == "--version")
            return EarlyAnswer::Version;
    }
    return EarlyAnswer::None;
}

std::string helpText()
{
    return "usage: tilvora [--help] [--version] [Qt options]\n"
           "Gaple, block dominoes with a double-six set, against the computer.\n"
           "\n"
           "  -h, --help     print this help and exit\n"
           "      --version  print the version and exit\n"
           "\n"
           "Qt's own options (-platform NAME, -style NAME, -reverse, ...) are taken too.\n"
           "tilvora-cli plays the same game without a window.\n";
}

std::string versionText(const std::string& creditLine)
{
    return std::string("tilvora ") + kVersion + "\n" + creditLine + "\n";
}

std::string unknownArgumentLine(const std::string& argument)
{
    return "tilvora: unknown argument '" + argument + "' (see tilvora --help)\n";
}

}  // namespace tilvora::app
