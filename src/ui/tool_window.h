#pragma once

#include <Qt>

namespace tilvora::ui {

// The frame of the game's own small windows (About and tips, statistics, review): a title and a
// close button only, so that the frame offers no minimize or maximize the design never drew.
inline constexpr Qt::WindowFlags kToolWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

}  // namespace tilvora::ui
