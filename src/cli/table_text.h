#pragma once

// The table of tilvora-cli's `show`, for a person to read.

#include "engine/controller.h"

#include <string>

namespace tilvora::cli {

// Several lines, each indented by two spaces so that none can be taken for a protocol line;
// the last ends with a line break. Covered cards show as "##".
std::string tableText(const Controller& controller);

}  // namespace tilvora::cli
