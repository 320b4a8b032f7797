// The desktop game: one main window on the real files, the real desktop and a fresh generator.

#include "app/command_line.h"
#include "model/random.h"
#include "model/texts.h"
#include "storage/storage.h"
#include "tilvora/build_settings.h"
#include "ui/game_icon.h"
#include "ui/main_window.h"
#include "ui/scaling.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    // --help and --version answer without a display, as a terminal user expects.
    switch (tilvora::app::earlyAnswer(std::vector<std::string>(argv + 1, argv + argc))) {
    case tilvora::app::EarlyAnswer::Help:
        std::cout << tilvora::app::helpText() << std::flush;
        return tilvora::app::kExitOk;
    case tilvora::app::EarlyAnswer::Version:
        std::cout << tilvora::app::versionText(tilvora::kCreditLine) << std::flush;
        return tilvora::app::kExitOk;
    case tilvora::app::EarlyAnswer::None:
        break;
    }

    QApplication application(argc, argv);
    // Qt has taken its own options out of argv; whatever is left, the game does not know.
    if (argc > 1) {
        std::cerr << tilvora::app::unknownArgumentLine(argv[1]) << std::flush;
        return tilvora::app::kExitUsage;
    }
    QApplication::setApplicationName(tilvora::ui::text(tilvora::texts::kMainTitle));
    // Shells find the launcher, and its icon, by this name.
    QGuiApplication::setDesktopFileName(tilvora::ui::kAppId);

    tilvora::FileStorage storage(tilvora::resolveDataPaths());
    tilvora::SeededRandom random;
    tilvora::ui::SystemDesktop desktop;
    tilvora::ui::MainWindow window(storage, random,
                                   tilvora::AppInfo{tilvora::kHomePage, tilvora::kCreditLine}, desktop);
    window.start();
    return application.exec();
}
