// The desktop game: one main window on the real files, the real desktop and a fresh generator.

#include "app/command_line.h"
#include "language/gettext_catalogue.h"
#include "model/random.h"
#include "model/texts.h"
#include "storage/storage.h"
#include "tilvora/build_settings.h"
#include "ui/game_icon.h"
#include "ui/main_window.h"
#include "ui/scaling.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt's messages while it starts pass on as usual; a fatal one ends the program at once.
void failedStart(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (previousHandler)
            previousHandler(type, context, message);
        return;
    }
    std::cerr << tilvora::app::displayFailedLine() << std::flush;
    std::_Exit(tilvora::app::kExitNoDisplay);
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The player's language, from the locale as every program reads it; --help speaks it too.
    tilvora::language::followEnvironment();
    const tilvora::language::GettextCatalogue catalogue(tilvora::language::localeDir());
    tilvora::useCatalogue(&catalogue);
    const tilvora::AppInfo app{tilvora::kHomePage, tilvora::kCreditLine};
    // --help and --version answer without a display, as a terminal user expects.
    switch (tilvora::app::earlyAnswer(args)) {
    case tilvora::app::EarlyAnswer::Help:
        std::cout << tilvora::app::helpText() << std::flush;
        return tilvora::app::kExitOk;
    case tilvora::app::EarlyAnswer::Version:
        std::cout << tilvora::app::versionText(tilvora::creditLine(app)) << std::flush;
        return tilvora::app::kExitOk;
    case tilvora::app::EarlyAnswer::None:
        break;
    }

    // Without a display Qt would abort in its start: say so in one line instead.
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    if (!tilvora::app::displayNamed({variable("DISPLAY"), variable("WAYLAND_DISPLAY"),
                                     variable("XDG_SESSION_TYPE"), variable("QT_QPA_PLATFORM")},
                                    args)) {
        std::cerr << tilvora::app::noDisplayLine() << std::flush;
        return tilvora::app::kExitNoDisplay;
    }
    // A display named but not reached (a server gone, a plugin missing) ends Qt's start with a
    // fatal message; the game ends there too, with its status rather than an abort.
    previousHandler = qInstallMessageHandler(failedStart);
    QApplication application(argc, argv);
    qInstallMessageHandler(previousHandler);
    // Qt has set the locale from the environment again, without the care for LANGUAGE.
    tilvora::language::followEnvironment();
    // Qt has taken its own options out of argv; whatever is left, the game does not know.
    if (argc > 1) {
        std::cerr << tilvora::app::unknownArgumentLine(argv[1]) << std::flush;
        return tilvora::app::kExitUsage;
    }
    QApplication::setApplicationName(tilvora::ui::translated(tilvora::texts::kMainTitle));
    // Shells find the launcher, and its icon, by this name.
    QGuiApplication::setDesktopFileName(tilvora::ui::kAppId);

    tilvora::FileStorage storage(tilvora::resolveDataPaths());
    tilvora::SeededRandom random;
    tilvora::ui::SystemDesktop desktop;
    tilvora::ui::MainWindow window(storage, random, app, desktop);
    window.start();
    return application.exec();
}
