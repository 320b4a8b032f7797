/*
 * Paints one line, or one outlined rectangle or ellipse, with the caller's painter, whose changed
 * pen and brush are not put back.
 */
#include "ui/shapes.h"

#include "ui/scaling.h"

#include <QPainter>
#include <QPen>
#include <QRectF>

namespace tilvora::ui {

void drawSegment(QPainter& painter, const layout::Line& line, double factor)
{
    QPen pen(toColor(line.colour), lineWidth(line.width, factor));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(toPixels(line.segment, factor));
}

void fillShape(QPainter& painter, const QRect& rect, const QColor& fill, const QColor& outline,
               bool oval)
{
    painter.setPen(QPen(outline, 1));
    painter.setBrush(fill);
    // A 1-pixel pen straddles its path, so a 10-pixel-wide rect is outlined from 0.5 to 9.5 and
    // stays inside.
    const QRectF inner = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (oval)
        painter.drawEllipse(inner);
    else
        painter.drawRect(inner);
}

}  // namespace tilvora::ui
