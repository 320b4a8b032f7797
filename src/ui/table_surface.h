#pragma once

#include "model/types.h"

#include <QWidget>

#include <array>

namespace tilvora::ui {

// What the table's surface draws beneath every element.
struct TableScene {
    double factor = 1.0;
    std::array<TwipPoint, 2> connectors{};
    bool arrowShown = false;

    friend bool operator==(const TableScene&, const TableScene&) = default;
};

// The main window's client area: the pale green cloth with the table border, the centre
// square, the slanting lines, the connectors' parking box, the connectors and the choice
// arrow, all at the factor in force.
class TableSurface : public QWidget {
    Q_OBJECT

public:
    explicit TableSurface(QWidget* parent = nullptr);

    const TableScene& scene() const { return m_scene; }
    void setScene(const TableScene& scene);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TableScene m_scene;
};

}  // namespace tilvora::ui
