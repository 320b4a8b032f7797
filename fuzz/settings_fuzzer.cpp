// The settings file's reader on any bytes: a level is 1 exactly where its digit is "1", a
// screen setting taken is in 70..99 and writes back to the same settings, and the start-up
// keeps a file that reads and writes the initial one over any other.

#include "model/whole_number.h"
#include "require.h"
#include "storage/settings.h"
#include "support/fakes.h"

#include <cstddef>
#include <cstdint>
#include <string>

using tilvora::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tilvora;
    const std::string content(reinterpret_cast<const char*>(data), size);
    const Settings start{PlayerLevel::Level2, ComputerLevel::Level2, 77};

    const LoadedSettings loaded = parseSettings(content, start);
    const Settings& read = loaded.settings;
    if (content.empty()) {
        require(!loaded.ok && read == start, "an empty file applies nothing");
    } else {
        const auto digitIsOne = [&](std::size_t index) {
            return index < content.size() && content[index] == '1';
        };
        require((read.playerLevel == PlayerLevel::Level1) == digitIsOne(0),
                "player level 1 exactly for the digit 1");
        require((read.computerLevel == ComputerLevel::Level1) == digitIsOne(2),
                "computer level 1 exactly for the digit 1");
    }
    if (loaded.ok) {
        require(read.screenSetting >= layout::kScreenSettingMin
                    && read.screenSetting <= layout::kScreenSettingMax,
                "screen setting in 70..99");
        const std::string written =
            formatSettings(read.playerLevel, read.computerLevel, read.screenSetting);
        const LoadedSettings again = parseSettings(written);
        require(again.ok && again.settings == read, "written settings read back the same");
    } else {
        require(read.screenSetting == start.screenSetting,
                "a failed read keeps the screen setting");
    }
    require(leadingNumber(content) >= 0, "a leading number is never negative");

    // The start-up: the results file is looked at first and left alone when it reads.
    MemoryStorage storage;
    storage.settings = content;
    storage.results = "unchanged";
    const Settings applied = LoadSettings(storage, start);
    require(applied == read, "the start-up applies what was read");
    require(storage.settings == (loaded.ok ? content : std::string(kInitialSettings)),
            "a good file is kept, a bad one written afresh");
    require(storage.results == "unchanged", "a readable results file is not touched");
    return 0;
}
