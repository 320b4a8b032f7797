#include "storage/settings.h"

#include "model/whole_number.h"
#include "storage/results.h"

namespace tilvora {

namespace {

// The character at a 0-based index, or NUL past the end (which is not "1").
char characterAt(std::string_view text, std::size_t index)
{
    return index < text.size() ? text[index] : '\0';
}

// A level's digit: "1" is level 1, any other character level 2.
template <typename Level>
Level levelFrom(char character)
{
    return character == '1' ? Level::Level1 : Level::Level2;
}

// The computer's level adds "3"; every other character keeps its meaning.
ComputerLevel computerLevelFrom(char character)
{
    return character == '3' ? ComputerLevel::Level3 : levelFrom<ComputerLevel>(character);
}

}  // namespace

LoadedSettings parseSettings(const std::optional<std::string>& content, Settings start)
{
    LoadedSettings loaded{start, false};
    if (!content || content->empty())
        return loaded;
    const std::string_view text = *content;

    loaded.settings.playerLevel = levelFrom<PlayerLevel>(characterAt(text, 0));
    loaded.settings.computerLevel = computerLevelFrom(characterAt(text, 2));

    const int screen = leadingNumber(text.size() > 4 ? text.substr(4, 2) : std::string_view{});
    if (screen < layout::kScreenSettingMin || screen > layout::kScreenSettingMax)
        return loaded;
    loaded.settings.screenSetting = screen;
    loaded.ok = true;
    return loaded;
}

std::string formatSettings(PlayerLevel playerLevel, ComputerLevel computerLevel, int screenSetting)
{
    return std::to_string(levelNumber(playerLevel)) + "/"
           + std::to_string(levelNumber(computerLevel)) + "/" + std::to_string(screenSetting)
           + "\r\n";
}

Settings LoadSettings(Storage& storage, Settings start)
{
    CheckResultsFile(storage);
    const LoadedSettings loaded = parseSettings(storage.readSettings(), start);
    if (!loaded.ok)
        storage.writeSettings(std::string(kInitialSettings));
    return loaded.settings;
}

bool SaveSettings(Storage& storage, PlayerLevel playerLevel, ComputerLevel computerLevel,
                  int screenSetting)
{
    return storage.writeSettings(formatSettings(playerLevel, computerLevel, screenSetting));
}

Settings SettingsKeeper::load(const Settings& current)
{
    // A change that could not be written is not read back over; the results file is looked
    // at all the same.
    if (m_unsaved) {
        CheckResultsFile(m_storage);
        return current;
    }
    return LoadSettings(m_storage, current);
}

void SettingsKeeper::save(const Settings& settings)
{
    m_unsaved = !SaveSettings(m_storage, settings.playerLevel, settings.computerLevel,
                              settings.screenSetting);
}

}  // namespace tilvora
