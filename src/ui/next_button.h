#pragma once

#include <QPushButton>
#include <QString>

namespace tilvora::ui {

// The tutorial's NEXT button cmdHow: reports the mouse button going down on it (any button)
// before its click.
class NextButton : public QPushButton {
    Q_OBJECT

public:
    explicit NextButton(const QString& caption, QWidget* parent = nullptr);

signals:
    void mouseWentDown();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace tilvora::ui
