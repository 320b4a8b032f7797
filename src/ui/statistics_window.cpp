#include "ui/statistics_window.h"

#include "model/layout.h"
#include "model/texts.h"
#include "ui/design_font.h"
#include "ui/scaling.h"
#include "ui/text_label.h"
#include "ui/tool_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace tilvora::ui {

namespace {

QPushButton* placedButton(const layout::Button& design, const char* name, std::string_view caption,
                          QWidget* parent)
{
    auto* button = new QPushButton(translated(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(toPixels(design.rect, 1.0));
    button->setFont(designFont(layout::Face::Sans, design.points));
    return button;
}

}  // namespace

StatisticsWindow::StatisticsWindow(QWidget* parent) : QWidget(parent, kToolWindowFlags)
{
    using namespace layout;
    setObjectName(QStringLiteral("kalahmenang"));
    setWindowTitle(translated(texts::kStatisticsTitle));
    setFixedSize(toPixels(kStatsClientWidth, 1.0), toPixels(kStatsClientHeight, 1.0));

    placedLabel(kStatsWonCaption, QStringLiteral("Label2"), translated(texts::kWon), this);
    m_wins = placedLabel(kStatsWins, QStringLiteral("wins"), translated(texts::kNoCount), this);
    m_pwins =
        placedLabel(kStatsWinShare, QStringLiteral("pwins"), translated(texts::kNoShare), this);
    placedLabel(kStatsLostCaption, QStringLiteral("Label3"), translated(texts::kLost), this);
    m_loses = placedLabel(kStatsLosses, QStringLiteral("loses"), translated(texts::kNoCount), this);
    m_ploses =
        placedLabel(kStatsLossShare, QStringLiteral("ploses"), translated(texts::kNoShare), this);
    m_ok = placedButton(kStatsOk, "tutuprec", texts::kOk, this);
    m_clear = placedButton(kStatsClear, "hapusrec", texts::kClear, this);

    connect(m_ok, &QPushButton::clicked, this, &StatisticsWindow::okClicked);
    connect(m_clear, &QPushButton::clicked, this, &StatisticsWindow::clearClicked);
}

void StatisticsWindow::render(const StatisticsView& view)
{
    m_wins->setText(QString::fromStdString(view.wins));
    m_loses->setText(QString::fromStdString(view.loses));
    // The shares start at their design place and widen for a text such as "100%", which the
    // design's narrow labels only hold in a narrower face.
    const std::pair<TextLabel*, const std::string*> shares[] = {{m_pwins, &view.pwins},
                                                                {m_ploses, &view.ploses}};
    for (const auto& [label, text] : shares) {
        label->setText(QString::fromStdString(*text));
        const int designWidth = toPixels(label == m_pwins ? layout::kStatsWinShare.rect.width
                                                          : layout::kStatsLossShare.rect.width,
                                         1.0);
        label->fitWidth(designWidth);
    }
}

void StatisticsWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the button with the focus, OK when none has it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        (focused ? focused : m_ok)->click();
        return;
    }
    // Esc closes the window as its frame's close button does.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StatisticsWindow::showEvent(QShowEvent* event)
{
    // Opened from the keyboard or not, the button with the focus shows it, as Tab would.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget::showEvent(event);
}

void StatisticsWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closedByFrame();
}

}  // namespace tilvora::ui
