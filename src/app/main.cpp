// The desktop game: one main window on the real files, the real desktop and a fresh generator.

#include "engine/random.h"
#include "storage/storage.h"
#include "ui/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tilvora"));

    tilvora::FileStorage storage(tilvora::resolveDataPaths());
    tilvora::SeededRandom random;
    tilvora::ui::SystemDesktop desktop;
    tilvora::ui::MainWindow window(storage, random,
                                   tilvora::AppInfo{TILVORA_HOMEPAGE, TILVORA_CREDIT_LINE}, desktop);
    window.start();
    return application.exec();
}
