#pragma once

// The two files of the game: the settings file rsq.sys and the results file sys32rtn.dat.
// The rules that read and write them (storage/settings.h, storage/results.h) work through
// this port, so that the engine's tests can use an in-memory fake.

#include <filesystem>
#include <optional>
#include <string>

namespace tilvora {

class Storage {
public:
    virtual ~Storage() = default;

    // The whole file, or nothing when it cannot be opened or read.
    virtual std::optional<std::string> readSettings() = 0;
    virtual std::optional<std::string> readResults() = 0;

    // Replace the whole file; false when it could not be written (the old file is then intact).
    virtual bool writeSettings(const std::string& content) = 0;
    virtual bool writeResults(const std::string& content) = 0;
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
// renamed over the old one; a file that is not writable is left alone. A failed write prints
// one line to standard error.
class FileStorage final : public Storage {
public:
    explicit FileStorage(DataPaths paths);

    std::optional<std::string> readSettings() override;
    std::optional<std::string> readResults() override;
    bool writeSettings(const std::string& content) override;
    bool writeResults(const std::string& content) override;

    const DataPaths& paths() const { return m_paths; }

private:
    DataPaths m_paths;
};

}  // namespace tilvora
