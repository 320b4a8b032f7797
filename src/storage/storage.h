#pragma once

// The two files of the game: the settings file rsq.sys and the results file sys32rtn.dat.
// The rules that read and write them (storage/settings.h, storage/results.h) work through
// this port, so that the engine's tests can use an in-memory fake.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tilvora {

// What a change of a file sees of the old one: its size and its first and last bytes, at
// most kFileEndBytes of each (a short file is in both whole), so that a file of any size is
// never held.
struct FileEnds {
    std::uint64_t size = 0;
    std::string first;
    std::string last;
};

inline constexpr std::size_t kFileEndBytes = 4096;

// A new content that carries a run of the old one over: `before`, then the old file's bytes
// [keepFrom, keepTo) (none when keepTo <= keepFrom), then `after`.
struct Rewrite {
    std::string before;
    std::uint64_t keepFrom = 0;
    std::uint64_t keepTo = 0;
    std::string after;
};

// Given the old file (nothing when it cannot be read), what to write instead; nothing leaves
// the file as it is.
using FileChange = std::function<std::optional<Rewrite>(const std::optional<FileEnds>& old)>;

// The most of a file that a read returns.
inline constexpr std::size_t kReadLimit = 512 * 1024;

class Storage {
public:
    virtual ~Storage() = default;

    // The file's content, or nothing when it cannot be opened or read. Of a file longer than
    // kReadLimit only the first kReadLimit bytes are read: the rules look at its start alone.
    virtual std::optional<std::string> readSettings() = 0;
    virtual std::optional<std::string> readResults() = 0;

    // Replace the whole file; false when it could not be written (the old file is then intact).
    virtual bool writeSettings(const std::string& content) = 0;
    virtual bool writeResults(const std::string& content) = 0;

    // Reads, changes and writes the results file as one step that no other instance sharing
    // the file comes between. False when the change could not be written. This default, for
    // files kept in memory, reads and writes them whole.
    virtual bool changeResults(const FileChange& change);
};

// Where the two files live.
struct DataPaths {
    std::filesystem::path settingsFile;  // .../rsq.sys
    std::filesystem::path resultsFile;   // .../sys32rtn.dat
};

inline constexpr const char* kSettingsFileName = "rsq.sys";
inline constexpr const char* kResultsFileName = "sys32rtn.dat";

// Both files in dataDir when given; otherwise rsq.sys in $XDG_CONFIG_HOME/tilvora (default
// ~/.config/tilvora) and sys32rtn.dat in $XDG_DATA_HOME/tilvora (default
// ~/.local/share/tilvora). An XDG variable that is empty or not absolute is ignored.
DataPaths resolveDataPaths(const std::optional<std::filesystem::path>& dataDir = std::nullopt);

// The real files. Only regular files are read; a missing one is simply unreadable. A write
// creates missing folders and goes to a temporary file in the same folder that is then
// renamed over the old one; a file that is not writable is left alone. A link is written
// through: the file it leads to is replaced and the link stays, but a link to anything other
// than a regular file, or a loop of links, is not written. The new file keeps the old one's
// mode (and owner, where the process may set it); a new file gets 0644 less the umask. A
// failed write prints one line to standard error and leaves no temporary file, also when
// SIGINT, SIGTERM or SIGHUP ends the program during the write; a file-size limit fails the
// write rather than ending the program. Whatever a file's size, no more than kReadLimit of it
// is ever held in memory.
class FileStorage final : public Storage {
public:
    // Removes the temporary files that writers no longer running left beside the two files:
    // each program start constructs one.
    explicit FileStorage(DataPaths paths);

    std::optional<std::string> readSettings() override;
    std::optional<std::string> readResults() override;
    bool writeSettings(const std::string& content) override;
    bool writeResults(const std::string& content) override;
    // Under an advisory lock (flock) on the results file's folder itself, which leaves no
    // file behind, waited for up to a second; a lock that cannot be had is a failed write.
    bool changeResults(const FileChange& change) override;

    const DataPaths& paths() const { return m_paths; }

private:
    DataPaths m_paths;
};

}  // namespace tilvora
