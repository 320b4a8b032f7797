/*
 * Builds the screen option controls directly on the given surface and keeps them in step with the
 * window model. The panel is a plain QObject without a widget of its own, so showing, hiding and
 * stacking go through the widgets in parts. The user's moves, by mouse or through takeKey, leave
 * as scrolled; values set by render do not.
 */
#include "ui/screen_panel.h"

#include "model/layout.h"
#include "model/texts.h"
#include "ui/design_font.h"
#include "ui/monitor_picture.h"
#include "ui/scaling.h"
#include "ui/text_label.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace tilvora::ui {

ScreenPanel::ScreenPanel(QWidget* surface) : QObject(surface)
{
    using namespace layout;
    m_title = placedLabel(kScreenTitle, QStringLiteral("ScreenControl"),
                          translated(texts::kScreenControl), surface);
    m_minMax = placedLabel(kScreenMinMax, QStringLiteral("MinMax"),
                           translated(texts::kScreenMinMax), surface);
    m_picture = new MonitorPicture(surface);
    m_picture->setGeometry(toPixels(kScreenPicture, 1.0));

    m_scrollBar = new QScrollBar(Qt::Horizontal, surface);
    m_scrollBar->setObjectName(QStringLiteral("scrctrl"));
    m_scrollBar->setGeometry(toPixels(kScreenScrollBar, 1.0));
    m_scrollBar->setRange(kScreenSettingMin, kScreenSettingMax);
    m_scrollBar->setSingleStep(1);
    // A click beside the handle moves one setting, the same as an arrow.
    m_scrollBar->setPageStep(1);
    // Set before the connection below, so this starting value isn't reported as scrolled.
    m_scrollBar->setValue(kScreenSettingMax);
    m_scrollBar->setFocusPolicy(Qt::NoFocus);
    m_scrollBar->setAccessibleName(translated(texts::kScreenControl));
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &ScreenPanel::scrolled);

    m_ok = new QPushButton(translated(texts::kOk), surface);
    m_ok->setObjectName(QStringLiteral("cmdscreen"));
    m_ok->setAutoDefault(false);
    m_ok->setFocusPolicy(Qt::NoFocus);  // only the key holders take the keyboard focus
    m_ok->setGeometry(toPixels(kScreenOk.rect, 1.0));
    m_ok->setFont(designFont(Face::Sans, kScreenOk.points));
    connect(m_ok, &QPushButton::clicked, this, &ScreenPanel::okClicked);

    for (QWidget* part : parts())
        part->hide();
}

// Turns a key into the scroll bar's own slider action. The key counts as taken even when the bar
// is already at that end: Right at kScreenSettingMax returns true but emits no scrolled, as the
// value stays.
bool ScreenPanel::takeKey(QKeyEvent* event)
{
    if (!m_scrollBar->isVisible())
        return false;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
        action = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_Right:
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_Home:
        action = QAbstractSlider::SliderToMinimum;
        break;
    case Qt::Key_End:
        action = QAbstractSlider::SliderToMaximum;
        break;
    default:
        return false;
    }
    m_scrollBar->triggerAction(action);  // reported as the user's move, as a drag is
    return true;
}

std::vector<QWidget*> ScreenPanel::parts() const
{
    // A widget added to the panel must be listed here too, or it is neither hidden at the start
    // nor shown and hidden by render.
    return {m_title, m_minMax, m_picture, m_scrollBar, m_ok};
}

void ScreenPanel::render(const WindowModel& model)
{
    // Fitted once only, since the width it is fitted to is the label's own current one.
    if (model.screenPanelOpen && !m_minMaxFitted) {
        // "Max" whole in a wider face; measured when first shown, as the start shows no panel.
        m_minMax->fitWidth(m_minMax->width());
        m_minMaxFitted = true;
    }
    for (QWidget* part : parts())
        part->setVisible(model.screenPanelOpen);
    if (m_scrollBar->value() != model.screenSetting) {
        const QSignalBlocker quiet(m_scrollBar);  // a setting shown is no change by the user
        m_scrollBar->setValue(model.screenSetting);
    }
}

}  // namespace tilvora::ui
