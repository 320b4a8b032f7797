/*
 * Reads the raw arguments and builds the texts that the desktop game prints on a terminal when it
 * answers or gives up before its window opens. Nothing here prints or exits: the caller asks
 * earlyAnswer first, then displayNamed, and writes the matching text itself. The translated texts
 * are looked up at each call, so the language has to be set before.
 */
#include "app/command_line.h"

#include "model/catalogue.h"
#include "tilvora/version.h"

#include <string_view>

namespace tilvora::app {

EarlyAnswer earlyAnswer(const std::vector<std::string>& args)
{
    // Unknown arguments are passed over here, so "--foo --help" still gives Help.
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
    return std::string(texts::tr(
        N_("usage: tilvora [--help] [--version] [Qt options]\n"
           "Gaple, block dominoes with a double-six set, against the computer.\n"
           "\n"
           "  -h, --help     print this help and exit\n"
           "      --version  print the version and exit\n"
           "\n"
           "Qt's own options (-platform NAME, -style NAME, -reverse, ...) are taken too.\n"
           "tilvora-cli plays the same game without a window.\n")));
}

std::string versionText(const std::string& creditLine)
{
    return std::string("tilvora ") + kVersion + "\n" + creditLine + "\n";
}

std::string unknownArgumentLine(const std::string& argument)
{
    return texts::formatted(texts::tr(N_(
                                // TRANSLATORS: {1} is the argument as given, in single quotes.
                                "tilvora: unknown argument {1} (see tilvora --help)\n")),
                            {"'" + argument + "'"});
}

bool displayNamed(const DisplayEnvironment& environment, const std::vector<std::string>& args)
{
    // An empty string stands for an unset variable. The session type counts only when it is
    // exactly "wayland", so "x11" alone names no display.
    if (!environment.display.empty() || !environment.waylandDisplay.empty()
        || environment.sessionType == "wayland" || !environment.qtPlatform.empty())
        return true;
    // Qt reads its options with one dash or two; each of these takes the next argument.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        const std::string& arg = args[i];
        // "--platform" is compared as "-platform". The loop stops before the last argument, since
        // an option there has no value after it: a lone "-platform" names nothing.
        const std::string_view name = arg.starts_with("--") ? std::string_view(arg).substr(1) : arg;
        if (name == "-platform" || name == "-display")
            return true;
    }
    return false;
}

std::string noDisplayLine()
{
    return std::string(
        texts::tr(N_("tilvora: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are "
                     "unset); tilvora-cli plays without one\n")));
}

std::string displayFailedLine()
{
    return std::string(
        texts::tr(N_("tilvora: the window could not be opened: no display could be reached\n")));
}

}  // namespace tilvora::app
