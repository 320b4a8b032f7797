#pragma once

// The settings file: one line "P/C/SS" and CR LF, the player level, the computer level and
// the screen setting (70..99).

#include "model/layout.h"
#include "model/types.h"
#include "storage/storage.h"

#include <optional>
#include <string>
#include <string_view>

namespace tilvora {

struct Settings {
    PlayerLevel playerLevel = PlayerLevel::Level1;
    ComputerLevel computerLevel = ComputerLevel::Level1;
    int screenSetting = layout::kScreenSettingMax;

    bool operator==(const Settings&) const = default;
};

struct LoadedSettings {
    Settings settings;  // the starting state with every step that was applied
    bool ok = false;    // false: the file was unreadable or its screen field not in 70..99
};

// LoadSettings' reading of the file's content, step by step from `start`: the first
// character "1" gives player level 1, anything else (a missing character too) 2; the third
// likewise for the computer level; the fifth and sixth characters read as a number must lie
// in 70..99. Steps applied before a failure stay applied. An empty file counts as unreadable.
LoadedSettings parseSettings(const std::optional<std::string>& content, Settings start = {});

// The file's content for these values, e.g. "1/2/85\r\n": each level as its digit.
std::string formatSettings(PlayerLevel playerLevel, ComputerLevel computerLevel, int screenSetting);

// The content written afresh when the file cannot be read at start-up.
inline constexpr std::string_view kInitialSettings = "1/1/99\r\n";

// LoadSettings as the program start runs it: CheckResultsFile first, then the settings file;
// on failure the file is written afresh with "1/1/99". Returns what applies.
Settings LoadSettings(Storage& storage, Settings start = {});

// SaveSettings: write the file; false when it could not be written.
bool SaveSettings(Storage& storage, PlayerLevel playerLevel, ComputerLevel computerLevel,
                  int screenSetting);

// The settings in force for a run: read at every start, written at every change. A change
// that could not be written still applies for the rest of the run.
class SettingsKeeper {
public:
    explicit SettingsKeeper(Storage& storage) : m_storage(storage) {}

    // What a start applies, given the levels and screen setting in force.
    Settings load(const Settings& current);
    void save(const Settings& settings);

private:
    Storage& m_storage;
    bool m_unsaved = false;
};

}  // namespace tilvora
