/*
 * Paints a monitor as outlines over a filled background, at the design size whatever the screen
 * factor. Each paint starts afresh from the layout constants, so the widget keeps no state of its
 * own.
 */
#include "ui/monitor_picture.h"

#include "model/layout.h"
#include "ui/scaling.h"

#include <QPainter>
#include <QPen>

namespace tilvora::ui {

MonitorPicture::MonitorPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("gambarscr"));
    setFocusPolicy(Qt::NoFocus);
}

void MonitorPicture::paintEvent(QPaintEvent*)
{
    using namespace layout;
    QPainter painter(this);
    painter.fillRect(rect(), toColor(kScreenPictureColour));
    // Drawn in window twips, moved to this picture's corner.
    painter.translate(-toPixels(kScreenPicture, 1.0).topLeft());
    const QColor dark = toColor(kMonitorColour);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(dark, 1));
    painter.drawRect(toPixels(kMonitorCase, 1.0));
    painter.drawRect(toPixels(kMonitorScreen, 1.0));
    for (const Segment& segment : kMonitorLines)
        painter.drawLine(toPixels(segment, 1.0));
    // Only the last rectangle is dash-dotted, so this pen is set after the solid lines are drawn.
    painter.setPen(QPen(dark, 1, Qt::DashDotDotLine));
    painter.drawRect(toPixels(kMonitorWindow, 1.0));
}

}  // namespace tilvora::ui
