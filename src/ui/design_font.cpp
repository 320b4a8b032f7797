#include "ui/design_font.h"

#include <QStringList>

namespace tilvora::ui {

QFont designFont(layout::Face face, double points, bool bold, bool italic)
{
    // The design's faces, then faces of the same widths, then the desktop's default; wider
    // faces would wrap captions that the layout holds on one line.
    static const QStringList sans{QStringLiteral("MS Sans Serif"),   QStringLiteral("Arial"),
                                  QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("Helvetica"),       QStringLiteral("Nimbus Sans"),
                                  QStringLiteral("Sans Serif")};
    static const QStringList serif{
        QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
        QStringLiteral("Tinos"),           QStringLiteral("Times"),
        QStringLiteral("Nimbus Roman"),    QStringLiteral("Serif")};
    QFont font;
    font.setFamilies(face == layout::Face::Serif ? serif : sans);
    font.setStyleHint(face == layout::Face::Serif ? QFont::Serif : QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace tilvora::ui
