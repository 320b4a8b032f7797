#pragma once

// The small pieces that every system call of the file storage shares: a descriptor that
// closes itself, the text of an errno value, and a file size cut down to what memory can
// hold. Internal to src/storage.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace tilvora::files {

// An open descriptor (-1 for none), closed when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    // Closes now so that a failing close can be reported.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

// The text of an errno value, as the reasons of failures quote it.
inline std::string errnoText(int error)
{
    return std::generic_category().message(error);
}

// `value`, but no more than `limit`: a file's size or offset as a count of bytes in memory.
inline std::size_t atMost(std::uint64_t value, std::size_t limit)
{
    return static_cast<std::size_t>(std::min<std::uint64_t>(value, limit));
}

}  // namespace tilvora::files
