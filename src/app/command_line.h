#pragma once

// The desktop game's own command line: --help and --version, and a refusal of anything that
// neither Qt nor the game knows.

#include <string>
#include <vector>

namespace tilvora::app {

inline constexpr int kExitOk = 0;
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

}  // namespace tilvora::app
