#include "ui/info_window.h"

#include "model/layout.h"
#include "model/texts.h"
#include "ui/design_font.h"
#include "ui/link_label.h"
#include "ui/scaling.h"
#include "ui/text_label.h"
#include "ui/tool_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

namespace tilvora::ui {

namespace {

// The emblem's shapes and lines, drawn in front of its labels.
class Emblem final : public QWidget {
public:
    explicit Emblem(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("emblem"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        using namespace layout;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);

        for (const Line& line : kEmblemFan) {
            QPen pen(toColor(line.colour), line.width);
            pen.setCapStyle(Qt::RoundCap);
            painter.setPen(pen);
            painter.drawLine(toPixels(line.segment, 1.0));
        }
        QPen bar(toColor(kEmblemBar.colour), kEmblemBar.width);
        bar.setCapStyle(Qt::RoundCap);
        painter.setPen(bar);
        painter.drawLine(toPixels(kEmblemBar.segment, 1.0));

        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        for (const Rect& card : kEmblemCard)
            painter.drawRect(QRectF(toPixels(card, 1.0)).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setBrush(toColor(kEmblemCircleColour));
        painter.drawEllipse(QRectF(toPixels(kEmblemCircle, 1.0)).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

}  // namespace

InfoWindow::InfoWindow(QWidget* parent) : QWidget(parent, kToolWindowFlags)
{
    using namespace layout;
    setObjectName(QStringLiteral("infoWindow"));
    setWindowTitle(translated(texts::kAboutTitle));
    setFixedSize(toPixels(kInfoClientWidth, 1.0), toPixels(kInfoClientHeight, 1.0));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toColor(kInfoBack));
    setPalette(colours);

    // The emblem's labels lie beneath the body, which covers the emblem when it shows.
    for (int i = 0; i < 2; ++i) {
        placedLabel(kEmblemZero[i], QStringLiteral("emblemZero(%1)").arg(i),
                    translated(texts::kEmblemZero), this);
    }
    placedLabel(kEmblemGaple, QStringLiteral("emblemGaple"), translated(texts::kEmblemGaple), this);
    (new Emblem(this))->setGeometry(rect());

    m_heading = placedLabel(kInfoHeading, QStringLiteral("mainh"), QString(), this);
    // The design's heading runs past the window's right edge; wrap it inside the window, with
    // the margin it has on the left.
    m_heading->resize(width() - 2 * m_heading->x(), m_heading->height());

    m_link = new LinkLabel(kInfoLink.look, this);
    m_link->setObjectName(QStringLiteral("Label1"));
    m_link->setGeometry(toPixels(kInfoLink.rect, 1.0));
    connect(m_link, &LinkLabel::clicked, this, &InfoWindow::linkClicked);

    m_body = placedLabel(kInfoBody, QStringLiteral("additional"), QString(), this);

    m_ok = new QPushButton(translated(texts::kOk), this);
    m_ok->setObjectName(QStringLiteral("ctrcom"));
    m_ok->setGeometry(toPixels(kInfoOk.rect, 1.0));
    m_ok->setFont(designFont(Face::Sans, kInfoOk.points));
    m_ok->hide();
    connect(m_ok, &QPushButton::clicked, this, &InfoWindow::okClicked);
}

void InfoWindow::render(const InfoWindowView& view, const QString& homePage)
{
    setWindowTitle(QString::fromStdString(view.title));
    m_heading->setText(QString::fromStdString(view.heading));
    m_link->setText(translated(texts::kLink).replace(QStringLiteral("{1}"), homePage));
    m_body->setText(QString::fromStdString(view.body));
    m_body->setVisible(view.bodyShown);
    m_ok->setVisible(view.okShown);
}

void InfoWindow::showEvent(QShowEvent* event)
{
    // Opened from the keyboard or not, the button with the focus shows it, as Tab would.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget::showEvent(event);
}

void InfoWindow::closeEvent(QCloseEvent* event)
{
    // The model decides what closing means (a pass notice closed acts as its OK).
    event->ignore();
    emit closedByFrame();
}

void InfoWindow::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_ok->isVisible()) {
        m_ok->click();
        return;
    }
    // Esc closes the window as its frame's close button does, whatever it shows: the pass
    // notice's close acts as its OK.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace tilvora::ui
