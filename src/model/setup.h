#pragma once

// What the program start is given: the screen it reads and the settings of the build.

#include "model/layout.h"

#include <string>

namespace tilvora {

// The screen as the program start reads it.
struct ScreenMetrics {
    double heightTwips = 768 * layout::kTwipsPerPixel;  // the available screen height in twips
    double twipsPerPixelX = layout::kTwipsPerPixel;
};

// Settings of the build.
struct AppInfo {
    std::string homePage;
    std::string creditLine;  // empty for the game's own, which speaks the player's language
};

// The credit line the About window and --version show: the build's, or else the game's own.
std::string creditLine(const AppInfo& app);

// F = (screen setting / 99) * 0.96 * (screen height in twips / 11520): a design value v is
// shown at v * F / 15 pixels.
inline double screenFactor(int screenSetting, const ScreenMetrics& screen)
{
    return screenSetting / static_cast<double>(layout::kScreenSettingMax)
           * layout::kScreenFactorScale * (screen.heightTwips / layout::kDesignScreenHeightTwips);
}

// Whether an address may be handed to the browser: http or https, with a host.
bool isWebAddress(const std::string& address);

}  // namespace tilvora
