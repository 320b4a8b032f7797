#pragma once

#include "model/layout.h"

#include <QFont>

namespace tilvora::ui {

// The face standing in for "MS Sans Serif" or "Times New Roman" at a size in points.
QFont designFont(layout::Face face, double points, bool bold = false, bool italic = false);

}  // namespace tilvora::ui
