/*
 * Shows the review's lines as one word-wrapped label in a scroll area, inside a window of fixed
 * size. The caller fills it through render and decides when it shows. Closing is left to the owner
 * too: Esc and the frame's button both end in closeEvent, which refuses and emits closedByFrame.
 */
#include "ui/review_window.h"

#include "model/layout.h"
#include "model/texts.h"
#include "ui/design_font.h"
#include "ui/scaling.h"
#include "ui/text_label.h"
#include "ui/tool_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QStringList>

namespace tilvora::ui {

ReviewWindow::ReviewWindow(QWidget* parent) : QWidget(parent, kToolWindowFlags)
{
    using namespace layout;
    setObjectName(QStringLiteral("review"));
    setWindowTitle(translated(texts::kReviewTitle));
    setFixedSize(toPixels(kReviewClientWidth, 1.0), toPixels(kReviewClientHeight, 1.0));
    QPalette back = palette();
    back.setColor(QPalette::Window, toColor(kInfoBack));
    setPalette(back);
    setAutoFillBackground(true);

    placedLabel(kReviewHeading, QStringLiteral("reviewh"), translated(texts::kReviewTitle), this);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("reviewscroll"));
    m_scroll->setGeometry(toPixels(kReviewLines, 1.0));
    // The label takes the viewport's width, so long lines wrap instead of running out of sight
    // with the horizontal bar off, and its height grows with the text until the vertical bar is
    // needed.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_lines = new QLabel;
    m_lines->setObjectName(QStringLiteral("reviewlines"));
    m_lines->setWordWrap(true);
    m_lines->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lines->setFont(designFont(kInfoBody.look.face, kInfoBody.look.points));
    QPalette colours = m_lines->palette();
    colours.setColor(QPalette::WindowText, toColor(kInfoBody.look.text));
    colours.setColor(QPalette::Window, toColor(kInfoBody.look.back));
    m_lines->setPalette(colours);
    m_lines->setAutoFillBackground(true);
    // The scroll area takes ownership here, which is why the label was made without a parent.
    m_scroll->setWidget(m_lines);
    m_scroll->viewport()->setPalette(colours);
}

void ReviewWindow::render(const ReviewView& view)
{
    QStringList lines;
    for (const std::string& line : view.lines)
        lines << QString::fromStdString(line);
    const QString joined = lines.join(QLatin1Char('\n'));
    // An unchanged list skips both the new text and the layout request, so repeated renders cost
    // little.
    if (m_lines->text() != joined) {
        m_lines->setText(joined);
        // The label of a hidden window asks for no new layout: the scroll area would keep the
        // last list's height when the window shows again.
        QCoreApplication::postEvent(m_scroll, new QEvent(QEvent::LayoutRequest));
    }
}

void ReviewWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the window as its frame's close button does.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ReviewWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open; it goes away only when a receiver of the signal
    // hides it.
    event->ignore();
    emit closedByFrame();
}

}  // namespace tilvora::ui
