#pragma once

#include <QWidget>

namespace tilvora::ui {

// gambarscr with the monitor picture mnt1..mnt11, at the design size.
class MonitorPicture : public QWidget {
    Q_OBJECT

public:
    explicit MonitorPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tilvora::ui
