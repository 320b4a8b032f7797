/*
 * Opens a path, checks the open descriptor rather than the path, and then reads bounded pieces by
 * offset. The reads share one loop built on pread, which leaves the descriptor's position alone,
 * so the pieces can be taken in any order. Failures come back as an empty optional without a
 * reason.
 */
#include "storage/file_reading.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tilvora::files {

namespace {

// Up to `count` bytes from `offset` on, fewer at the end of the file; nothing on an error.
std::optional<std::string> readAt(int fd, std::uint64_t offset, std::size_t count)
{
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    while (filled < count) {
        // One call may return less than asked, so each round continues after the bytes already
        // held.
        const ssize_t got =
            ::pread(fd, bytes.data() + filled, count - filled, static_cast<off_t>(offset + filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace

std::optional<std::pair<FileDescriptor, std::uint64_t>>
openRegular(const std::filesystem::path& path)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file)
        return std::nullopt;
    struct stat status {};
    // Returning early here also closes the descriptor, through its destructor.
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return std::pair{std::move(file), static_cast<std::uint64_t>(status.st_size)};
}

std::optional<std::string> readStart(const std::filesystem::path& path)
{
    const auto file = openRegular(path);
    if (!file)
        return std::nullopt;
    return readAt(file->first.get(), 0, atMost(file->second, kReadLimit));
}

std::optional<FileEnds> readEnds(int fd, std::uint64_t size)
{
    // A file shorter than kFileEndBytes is returned whole as both ends: the second offset is then
    // size - size = 0, and the subtraction never wraps.
    const std::size_t firstLength = atMost(size, kFileEndBytes);
    auto first = readAt(fd, 0, firstLength);
    auto last = readAt(fd, size - firstLength, firstLength);
    if (!first || !last || first->size() != firstLength || last->size() != firstLength)
        return std::nullopt;
    return FileEnds{size, std::move(*first), std::move(*last)};
}

}  // namespace tilvora::files
