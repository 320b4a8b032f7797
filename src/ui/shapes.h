#pragma once

// The design's lines and filled shapes, as the drawn widgets paint them.

#include "model/layout.h"

class QColor;
class QPainter;
class QRect;

namespace tilvora::ui {

// A line of the design at the factor, with round ends.
void drawSegment(QPainter& painter, const layout::Line& line, double factor);

// A filled shape with a thin outline, as the design's shapes have.
void fillShape(QPainter& painter, const QRect& rect, const QColor& fill, const QColor& outline,
               bool oval);

}  // namespace tilvora::ui
