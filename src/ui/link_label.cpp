/*
 * Turns a text label into a link that signals a click when the left button is both pressed and
 * released on it.
 */
#include "ui/link_label.h"

#include <QMouseEvent>

namespace tilvora::ui {

LinkLabel::LinkLabel(const layout::LabelLook& look, QWidget* parent) : TextLabel(look, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging off the label before letting go cancels the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

}  // namespace tilvora::ui
