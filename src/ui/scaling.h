#pragma once

// From design twips to pixels at the screen factor F: a design value v is shown at v × F / 15
// pixels. Every pixel value of the windows comes from here, always from the design value, so a
// change of F never compounds.

#include "model/catalogue.h"
#include "model/layout.h"
#include "model/types.h"

#include <QColor>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tilvora::ui {

// A position or length in pixels, to the nearest pixel.
inline int toPixels(double twips, double factor)
{
    return static_cast<int>(std::lround(twips * factor / layout::kTwipsPerPixel));
}

inline QPoint toPixels(TwipPoint point, double factor)
{
    return {toPixels(point.left, factor), toPixels(point.top, factor)};
}

// Each property by itself, as the table is scaled.
inline QRect toPixels(const layout::Rect& rect, double factor)
{
    return {toPixels(rect.left, factor), toPixels(rect.top, factor), toPixels(rect.width, factor),
            toPixels(rect.height, factor)};
}

inline QLine toPixels(const layout::Segment& segment, double factor)
{
    return {toPixels(segment.x1, factor), toPixels(segment.y1, factor),
            toPixels(segment.x2, factor), toPixels(segment.y2, factor)};
}

// A line width in whole pixels: halves go to the even neighbour, and a width that would become
// 0 stays at one pixel.
inline int lineWidth(int designWidth, double factor)
{
    return std::max(1, static_cast<int>(std::nearbyint(designWidth * factor)));
}

inline double fontPoints(double points, double factor)
{
    return std::max(1.0, points * factor);
}

inline QColor toColor(layout::Rgb rgb)
{
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

// A text of the system, as the core defines it.
inline QString text(std::string_view systemText)
{
    return QString::fromUtf8(systemText.data(), static_cast<qsizetype>(systemText.size()));
}

// A message id of the system (model/texts.h), in the player's language.
inline QString translated(std::string_view msgid)
{
    return text(texts::tr(msgid));
}

}  // namespace tilvora::ui
