#include "storage/data_paths.h"

#include "storage/file_descriptor.h"
#include "storage/storage.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace tilvora {

namespace fs = std::filesystem;

namespace {

// The XDG folders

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

}  // namespace

DataPaths resolveDataPaths(const std::optional<fs::path>& dataDir)
{
    if (dataDir)
        return {*dataDir / kSettingsFileName, *dataDir / kResultsFileName};
    return {xdgFolder("XDG_CONFIG_HOME", ".config") / "tilvora" / kSettingsFileName,
            xdgFolder("XDG_DATA_HOME", ".local/share") / "tilvora" / kResultsFileName};
}

// Link targets

namespace files {

constexpr int kMaxLinks = 40;  // as many as the kernel follows in one path

std::variant<Target, std::string> resolveTarget(const fs::path& file)
{
    fs::path current = file;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return Target{current, std::nullopt};
            return "cannot look at " + current.string() + ": " + errnoText(errno);
        }
        if (!S_ISLNK(status.st_mode)) {
            if (S_ISREG(status.st_mode))
                return Target{current, status};
            // Whatever else is in the file's own place is replaced, as a missing file would
            // be; what a link leads to belongs to someone else.
            if (links == 0)
                return Target{current, std::nullopt};
            return "the link leads to " + current.string() + ", which is not a regular file";
        }
        if (links == kMaxLinks)
            return "the links lead round in a loop: " + errnoText(ELOOP);
        std::error_code error;
        const fs::path next = fs::read_symlink(current, error);
        if (error)
            return "cannot read the link " + current.string() + ": " + error.message();
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
}

}  // namespace files

}  // namespace tilvora
