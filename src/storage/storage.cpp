#include "storage/storage.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tilvora {

namespace fs = std::filesystem;

namespace {

// Folders

std::optional<fs::path> absoluteFromEnv(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    fs::path path(value);
    if (!path.is_absolute())
        return std::nullopt;
    return path;
}

fs::path homeFolder()
{
    if (auto home = absoluteFromEnv("HOME"))
        return *home;
    // Without a usable HOME, the account database still knows the home folder.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr
        && found->pw_dir != nullptr && found->pw_dir[0] == '/')
        return fs::path(found->pw_dir);
    return fs::path(".");
}

fs::path xdgFolder(const char* variable, const char* fallbackUnderHome)
{
    if (auto path = absoluteFromEnv(variable))
        return *path;
    return homeFolder() / fallbackUnderHome;
}

// Reading

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    // Closes now so that a failing close can be reported.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

std::optional<std::string> readWholeFile(const fs::path& path)
{
    // O_NONBLOCK: a FIFO put in the file's place must not hang the game on open.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    std::string content;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (count == 0)
            return content;
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

// Writing

std::string errnoText(int error)
{
    return std::generic_category().message(error);
}

fs::path temporaryName(const fs::path& target)
{
    static std::atomic<unsigned> counter{0};
    static const unsigned long long salt = std::random_device{}();
    return target.parent_path()
        / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-"
           + std::to_string(counter++) + "-" + std::to_string(salt % 1000000007ULL));
}

bool writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t count = ::write(fd, content.data(), content.size());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Returns the reason on failure. The old file is replaced only by a complete new one.
std::optional<std::string> replaceFile(const fs::path& target, const std::string& content)
{
    const fs::path folder = target.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            return "cannot create the folder " + folder.string() + ": " + error.message();
    }

    // The rename would replace a file that its owner made read-only; leave it as it is.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0
        && (errno == EACCES || errno == EPERM || errno == EROFS))
        return "the file is not writable: " + errnoText(errno);

    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = temporaryName(target);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return "cannot create a temporary file: " + errnoText(errno);

    FileDescriptor file(fd);
    std::optional<std::string> reason;
    if (!writeAll(file.get(), content))
        reason = errnoText(errno);
    else if (::fsync(file.get()) != 0)
        reason = errnoText(errno);
    else if (!file.close())
        reason = errnoText(errno);
    else if (::rename(temporary.c_str(), target.c_str()) != 0)
        reason = errnoText(errno);

    if (reason) {
        file.close();
        ::unlink(temporary.c_str());
    }
    return reason;
}

bool writeFile(const fs::path& target, const std::string& content)
{
    if (const auto reason = replaceFile(target, content)) {
        std::cerr << "tilvora: cannot write " << target.string() << ": " << *reason << '\n';
        return false;
    }
    return true;
}

}  // namespace

DataPaths resolveDataPaths(const std::optional<fs::path>& dataDir)
{
    if (dataDir)
        return {*dataDir / kSettingsFileName, *dataDir / kResultsFileName};
    return {xdgFolder("XDG_CONFIG_HOME", ".config") / "tilvora" / kSettingsFileName,
            xdgFolder("XDG_DATA_HOME", ".local/share") / "tilvora" / kResultsFileName};
}

FileStorage::FileStorage(DataPaths paths) : m_paths(std::move(paths)) {}

std::optional<std::string> FileStorage::readSettings()
{
    return readWholeFile(m_paths.settingsFile);
}

std::optional<std::string> FileStorage::readResults()
{
    return readWholeFile(m_paths.resultsFile);
}

bool FileStorage::writeSettings(const std::string& content)
{
    return writeFile(m_paths.settingsFile, content);
}

bool FileStorage::writeResults(const std::string& content)
{
    return writeFile(m_paths.resultsFile, content);
}

}  // namespace tilvora
