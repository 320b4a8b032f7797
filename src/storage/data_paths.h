#pragma once

// Where the game's files live. resolveDataPaths (declared in storage.h, for the front ends)
// finds the two files in the XDG folders; resolveTarget finds the file that a write of one of
// them really replaces, following links, so that a link is written through and the old
// file's mode can be kept. Internal to src/storage.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include <sys/stat.h>

namespace tilvora::files {

// The file that a write replaces: the path itself, or the regular file its links lead to.
struct Target {
    std::filesystem::path path;
    std::optional<struct stat> old;  // the regular file there now
};

// The target of `file`, or the reason it may not be written: a link to anything other than
// a regular file, a loop of links, or a path that cannot be looked at.
std::variant<Target, std::string> resolveTarget(const std::filesystem::path& file);

}  // namespace tilvora::files
