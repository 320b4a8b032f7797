/*
 * Paints the cover of a card as filled shapes and one line, scaled by the factor last set; size
 * and visibility are left to the owner.
 */
#include "ui/card_cover.h"

#include "model/layout.h"
#include "ui/scaling.h"
#include "ui/shapes.h"

#include <QPainter>

namespace tilvora::ui {

CardCover::CardCover(QWidget* parent) : QWidget(parent)
{
    // A double-click on a covered card goes through to what lies beneath, so the panel can still
    // report it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void CardCover::setFactor(double factor)
{
    if (factor == m_factor)
        return;
    m_factor = factor;
    update();
}

void CardCover::paintEvent(QPaintEvent*)
{
    using namespace layout;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor petal = toColor(kCoverPetalColour);
    // Where pieces overlap the later one lies on top, so the back has to be painted first.
    fillShape(painter, toPixels(kCoverBack, m_factor), toColor(kCoverBackColour),
              toColor(kCoverBackColour), false);
    fillShape(painter, toPixels(kCoverDisc, m_factor), toColor(kCoverDiscColour), Qt::black, true);
    fillShape(painter, toPixels(kCoverUprightPetal, m_factor), petal, Qt::black, true);
    fillShape(painter, toPixels(kCoverFlatPetal, m_factor), petal, Qt::black, true);
    fillShape(painter, toPixels(kCoverHeart, m_factor), toColor(kCoverHeartColour), Qt::black,
              true);
    drawSegment(painter, kCoverStem, m_factor);
}

}  // namespace tilvora::ui
