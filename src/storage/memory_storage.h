#pragma once

// Both files of the game kept in memory, for self-play, the randomized driver and the tests,
// so that none of them touches the user's own files.

#include "storage/storage.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tilvora {

// A missing value is a file that cannot be read. While not writable every write fails and
// leaves the file as it was, as a full disk or a read-only folder would.
struct MemoryStorage : Storage {
    std::optional<std::string> settings;
    std::optional<std::string> results;
    bool writable = true;
    std::uint64_t resultsWrites = 0;  // the results file's writes that took place

    std::optional<std::string> readSettings() override;
    std::optional<std::string> readResults() override;
    bool writeSettings(const std::string& content) override;
    bool writeResults(const std::string& content) override;
};

}  // namespace tilvora
