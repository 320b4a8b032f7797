/*
 * Emits mouseWentDown ahead of QPushButton's own press handling, so directly connected slots run
 * before pressed().
 */
#include "ui/next_button.h"

namespace tilvora::ui {

NextButton::NextButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
}

void NextButton::mousePressEvent(QMouseEvent* event)
{
    emit mouseWentDown();
    QPushButton::mousePressEvent(event);
}

}  // namespace tilvora::ui
