/*
 * Paints the table's background from one stored scene: setScene replaces the scene and asks for a
 * repaint, and paintEvent draws from it, back to front. Later shapes cover earlier ones, so the
 * order of the blocks decides what is seen.
 */
#include "ui/table_surface.h"

#include "model/layout.h"
#include "ui/scaling.h"
#include "ui/shapes.h"

#include <QPainter>
#include <QPen>
#include <QRectF>

namespace tilvora::ui {

TableSurface::TableSurface(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mejautamaClient"));
    setFocusPolicy(Qt::NoFocus);
}

void TableSurface::setScene(const TableScene& scene)
{
    // An equal scene costs no repaint, so it can be set on each refresh.
    if (scene == m_scene)
        return;
    m_scene = scene;
    update();
}

void TableSurface::paintEvent(QPaintEvent*)
{
    using namespace layout;
    const double f = m_scene.factor;
    QPainter painter(this);
    painter.fillRect(rect(), toColor(kMainBack));
    painter.setRenderHint(QPainter::Antialiasing);

    // The parking box and the connectors lie beneath the lines, as shapes on the cloth.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(toColor(kParkingBoxColour));
    // Twips to pixels, left unrounded: a corner of twice kTwipsPerPixel at factor 1.5 gives a
    // radius of 3.
    const double corner = kParkingBoxCorner * f / kTwipsPerPixel;
    painter.drawRoundedRect(QRectF(toPixels(kParkingBox, f)).adjusted(0.5, 0.5, -0.5, -0.5), corner,
                            corner);
    for (const TwipPoint& place : m_scene.connectors) {
        fillShape(painter,
                  toPixels(Rect{place.left, place.top, kConnectorWidth, kConnectorHeight}, f),
                  toColor(kConnectorColour), Qt::black, false);
    }

    for (const Line& line : kSlantLinec)
        drawSegment(painter, line, f);
    for (const Line& line : kSlantLine3)
        drawSegment(painter, line, f);

    painter.setPen(QPen(toColor(kCentreSquareColour), lineWidth(kCentreSquareWidth, f)));
    // Without this the brush left by the shapes above would fill the square and hide the slanting
    // lines.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(toPixels(kCentreSquare, f));

    for (const Line& line : kTableBorder)
        drawSegment(painter, line, f);

    if (m_scene.arrowShown) {
        for (const Line& line : kArrow)
            drawSegment(painter, line, f);
    }
}

}  // namespace tilvora::ui
