#pragma once

#include <QIcon>
#include <QString>

namespace tilvora::ui {

// The name of the launcher, its icon and its metainfo; shells group the window by it.
inline const QString kAppId = QStringLiteral("org.tilvora.Tilvora");

// The game's icon: the installed one from the desktop's theme, else the built-in copy.
QIcon gameIcon();

}  // namespace tilvora::ui
