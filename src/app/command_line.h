#pragma once

// The desktop game's own command line: --help and --version, a refusal of anything that
// neither Qt nor the game knows, and the start without a display.
//
// Qt's own options (-platform NAME, -style NAME, ...) start with a single dash, so this
// command line is not read by the GNU parser that tilvora-cli and tilvora-sim share.

#include <string>
#include <vector>

namespace tilvora::app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitNoDisplay = 1;
inline constexpr int kExitUsage = 2;

enum class EarlyAnswer { None, Help, Version };

// What to answer before Qt reads the arguments (so that no display is needed): the first of
// --help, -h and --version, or None.
EarlyAnswer earlyAnswer(const std::vector<std::string>& args);

// The texts for --help and --version; each ends with a line break.
std::string helpText();
std::string versionText(const std::string& creditLine);

// The one line for an argument that Qt left over: the game takes none of its own.
std::string unknownArgumentLine(const std::string& argument);

// What tells Qt where to open its windows, read from the environment before Qt starts.
struct DisplayEnvironment {
    std::string display;         // DISPLAY, an X display
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string sessionType;     // XDG_SESSION_TYPE: "wayland" makes Qt try Wayland
    std::string qtPlatform;      // QT_QPA_PLATFORM, e.g. "offscreen"
};

// Whether Qt has a display to try: one named by the environment, a Wayland session, or a
// platform or X display named on the command line (-platform NAME, -display NAME). Without
// any, Qt's start aborts the program.
bool displayNamed(const DisplayEnvironment& environment, const std::vector<std::string>& args);

// The one line when no display is named, and the one when Qt could not open the one named.
std::string noDisplayLine();
std::string displayFailedLine();

}  // namespace tilvora::app
