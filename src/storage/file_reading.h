#pragma once

// Reading the game's files with care: only a regular file is read, opening never waits on
// whatever stands in the file's place, and no more of a file than asked is held in memory.
// Internal to src/storage.

#include "storage/file_descriptor.h"
#include "storage/storage.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace tilvora::files {

// A regular file open for reading, and its size; nothing for anything else. O_NONBLOCK: a
// FIFO put in the file's place must not hang the game on open.
std::optional<std::pair<FileDescriptor, std::uint64_t>>
openRegular(const std::filesystem::path& path);

// The file's first kReadLimit bytes (all of a shorter file); nothing when it is not a regular
// file or cannot be read.
std::optional<std::string> readStart(const std::filesystem::path& path);

// The first and last kFileEndBytes of the open file of `size` bytes; nothing on an error or
// when the file is shorter than `size` now.
std::optional<FileEnds> readEnds(int fd, std::uint64_t size);

}  // namespace tilvora::files
