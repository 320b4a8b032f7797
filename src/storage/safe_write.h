#pragma once

// The crash-safe write: a new file is written to a temporary file beside the one it replaces
// and renamed over it, so that a crash, a full disk or a signal mid-write leaves the old file
// or the new one, never a torn one. Temporary files are named after their writer's pid, so
// that a later start can remove those whose writer is gone. Internal to src/storage.

#include "storage/storage.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tilvora::files {

// Removes the temporary files of `target` that writers no longer running left beside it.
void removeTemporariesOfGoneWriters(const std::filesystem::path& target);

// Creates `folder` and the folders above it that are missing; the reason on failure.
std::optional<std::string> makeFolder(const std::filesystem::path& folder);

// The one line on standard error that says a write of `file` failed and why.
void reportFailure(const std::filesystem::path& file, const std::string& reason);

// Writes `rewrite` in place of `file` (through its links), its run of old bytes taken from
// the open file `source` (none when -1). False, after reporting the failure, when the old file
// could not be replaced; it is then intact.
bool writeFile(const std::filesystem::path& file, const Rewrite& rewrite, int source = -1);

}  // namespace tilvora::files
