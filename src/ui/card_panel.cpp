/*
 * Draws one card and passes a double-click on as its slot number. The numbers and the cover are
 * child widgets that render fills and sizes, while the frame and dividing line are painted here
 * from the stored factor. What a screen reader is told is kept apart and set through setSpoken.
 */
#include "ui/card_panel.h"

#include "model/layout.h"
#include "ui/accessibility.h"
#include "ui/card_cover.h"
#include "ui/scaling.h"
#include "ui/shapes.h"
#include "ui/text_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace tilvora::ui {

CardPanel::CardPanel(int slot, QWidget* parent)
    : QWidget(parent),
      m_slot(slot),
      m_top(new TextLabel(layout::kNumberLook, this)),
      m_bottom(new TextLabel(layout::kNumberLook, this)),
      m_cover(new CardCover(this))
{
    setObjectName(QStringLiteral("k(%1)").arg(slot));
    m_top->setObjectName(QStringLiteral("a(%1)").arg(slot));
    m_bottom->setObjectName(QStringLiteral("b(%1)").arg(slot));
    m_cover->setObjectName(QStringLiteral("luar(%1)").arg(slot));
    m_cover->hide();
    setFocusPolicy(Qt::NoFocus);
}

void CardPanel::render(const Card& card, const CardView& view, double factor)
{
    const QColor green = toColor(layout::kPaleGreen);
    const QColor red = toColor(layout::kMarkRed);
    m_top->setText(QString::number(card.topNumber));
    m_bottom->setText(QString::number(card.bottomNumber));
    // Any colour but Red shows as the pale green.
    m_top->setBackground(view.topColour == Colour::Red ? red : green);
    m_bottom->setBackground(view.bottomColour == Colour::Red ? red : green);

    // Of render's values, painting uses only the factor and the panel's size, and a resize brings
    // its own repaint.
    if (factor != m_factor) {
        m_factor = factor;
        update();
    }
    resize(toPixels(layout::kCardWidth, factor), toPixels(layout::kCardHeight, factor));
    m_top->setGeometry(toPixels(layout::kTopNumber, factor));
    m_bottom->setGeometry(toPixels(layout::kBottomNumber, factor));
    m_top->setFactor(factor);
    m_bottom->setFactor(factor);
    // Taken from the panel's rect, so it has to follow the resize above.
    m_cover->setGeometry(rect());
    m_cover->setFactor(factor);
    m_cover->setVisible(card.coverShown);
    if (card.coverShown)
        m_cover->raise();
}

void CardPanel::setSpoken(const QString& name, access::CardKind kind, bool selected)
{
    // Stored without telling Qt; the card's accessible interface reads both when next asked.
    m_kind = kind;
    m_selected = selected;
    setSpokenName(this, name);
}

void CardPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toColor(layout::kCardBack));
    painter.setPen(QPen(toColor(layout::kCardFrame), 1));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel inward puts the one-pixel pen on whole pixels: a 40 by 60 panel gets a frame
    // from 0.5 to 39.5 across and 0.5 to 59.5 down.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    drawSegment(painter, layout::kDivider, m_factor);
}

void CardPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // An ignored event goes on to the parent widget.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    emit doubleClicked(m_slot);
}

}  // namespace tilvora::ui
