// A program linked as the desktop game is, which makes one fault of its own on purpose from
// a slot that Qt's event loop calls, as the game's code is called: `probe leak` loses a block,
// `probe strndup` copies a string that has no terminating zero. The sanitizer build must
// report either, whatever it suppresses in Qt's neighbourhood.

#include "ui/design_font.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// The block is lost once the global lets go of it, after this function's frame is gone.
int* volatile g_block = nullptr;

[[gnu::noinline]] void leakOnPurpose()
{
    g_block = new int[25];  // 100 bytes
}

[[gnu::noinline]] void copyUnterminated()
{
    char* letters = new char[4];
    std::memcpy(letters, "gaple", 4);
    // Legal for strndup, but strict_string_checks asks for the zero byte past the four.
    char* copy = strndup(letters, 4);
    std::free(copy);
    delete[] letters;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const std::string_view mode = argc > 1 ? argv[1] : "";

    // Text on the screen in a design face: fontconfig, FreeType and HarfBuzz all at work.
    QLabel label(QStringLiteral("Tilvora"));
    label.setFont(tilvora::ui::designFont(tilvora::layout::Face::Serif, 18));
    label.show();
    label.grab();

    QTimer::singleShot(0, &application, [mode] {
        if (mode == "leak")
            leakOnPurpose();
        g_block = nullptr;
        if (mode == "strndup")
            copyUnterminated();
        QApplication::quit();
    });
    return QApplication::exec();
}
