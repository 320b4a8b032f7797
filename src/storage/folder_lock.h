#pragma once

// The advisory lock (flock) on the results file's folder, which makes each recording one
// step that no other instance sharing the folder comes between. Locking the folder itself
// leaves no lock file behind. Internal to src/storage.

#include "storage/file_descriptor.h"

#include <filesystem>
#include <string>
#include <variant>

namespace tilvora::files {

// The lock on the folder, held while the descriptor is open. Waits a second at most, so that
// a window is never frozen by an instance that holds it; the reason on failure.
std::variant<FileDescriptor, std::string> lockFolder(const std::filesystem::path& folder);

}  // namespace tilvora::files
