/*
 * Draws a text in a box and keeps it readable when the font or the text is larger than the design
 * allowed for. The setters store a value and ask for a repaint only when it differs; paintEvent
 * then takes the text, area and flags from shownText, textArea and textFlags and lets fittedFont
 * choose the size. fitWidth takes the other way out and widens the label. Both keep their
 * measurements in static caches shared by all labels.
 */
#include "ui/text_label.h"

#include "ui/design_font.h"
#include "ui/scaling.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <QSizeF>

#include <algorithm>

namespace tilvora::ui {

namespace {

// Measuring a text lays it out afresh each time; the table paints the same few texts in the
// same few fonts over and over (the 56 numbers of the cards show only "0" to "6").
struct Measure {
    QFont font;
    QSizeF area;
    int flags = 0;
    QString text;

    bool operator==(const Measure&) const = default;
};

// QHash finds this by argument-dependent lookup, so it must stay in Measure's namespace.
size_t qHash(const Measure& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.area.width(), key.area.height(), key.flags, key.text);
}

// Bounded, so that texts that keep changing cannot make it grow without end.
template <typename Value>
class MeasureCache {
public:
    template <typename Compute>
    Value get(const Measure& key, Compute compute)
    {
        if (const auto found = m_values.constFind(key); found != m_values.cend())
            return *found;
        // A full cache is emptied at once: the 513th distinct key clears the other 512, which are
        // measured again when next asked for.
        if (m_values.size() >= kMaxEntries)
            m_values.clear();
        const Value value = compute();
        m_values.insert(key, value);
        return value;
    }

private:
    static constexpr qsizetype kMaxEntries = 512;
    QHash<Measure, Value> m_values;
};

}  // namespace

QFont fittedFont(const QFont& font, const QRectF& area, int flags, const QString& text)
{
    static MeasureCache<qreal> points;
    // Only the area's size is in the key, as its position does not change what fits. The font must
    // be sized in points, as designFont makes it.
    const qreal fittedPoints = points.get(Measure{font, area.size(), flags, text}, [&] {
        // At most about half the design size: beyond that the text would be unreadable anyway.
        constexpr int kSteps = 8;
        constexpr double kShrink = 0.92;
        QFont fitted = font;
        // Eight shrinks at most: 10 points become 9.2, then 8.46, and at the last about 5.13,
        // which is taken without another measurement.
        for (int step = 0; step < kSteps; ++step) {
            const QRectF needed = QFontMetricsF(fitted).boundingRect(area, flags, text);
            if (needed.width() <= area.width() + 0.5 && needed.height() <= area.height() + 0.5)
                break;
            fitted.setPointSizeF(fitted.pointSizeF() * kShrink);
        }
        return fitted.pointSizeF();
    });
    // An exact comparison is enough: when the first measurement fits, the size comes back
    // untouched.
    if (fittedPoints == font.pointSizeF())
        return font;
    QFont fitted = font;
    fitted.setPointSizeF(fittedPoints);
    return fitted;
}

TextLabel::TextLabel(const layout::LabelLook& look, QWidget* parent)
    : QWidget(parent),
      m_look(look),
      m_background(look.opaque ? toColor(look.back) : QColor(Qt::transparent)),
      m_foreground(toColor(look.text))
{
    setFont(designFont(look.face, look.points, look.bold, look.italic));
    setFocusPolicy(Qt::NoFocus);
}

void TextLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

QString TextLabel::shownText() const
{
    QString shown = m_text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void TextLabel::setFactor(double factor)
{
    if (factor == m_factor)
        return;
    m_factor = factor;
    // Built from the look's size, not from the current font, so repeated changes of factor do not
    // add up.
    setFont(designFont(m_look.face, fontPoints(m_look.points, factor), m_look.bold, m_look.italic));
    update();
}

void TextLabel::setBackground(const QColor& colour)
{
    if (colour == m_background)
        return;
    m_background = colour;
    update();
}

void TextLabel::setForeground(const QColor& colour)
{
    if (colour == m_foreground)
        return;
    m_foreground = colour;
    update();
}

void TextLabel::fitWidth(int minimumWidth)
{
    // Trailing blanks show nothing; they need no room.
    qsizetype end = m_text.size();
    while (end > 0 && m_text.at(end - 1).isSpace())
        --end;
    static MeasureCache<int> advances;
    const Measure key{font(), QSizeF(), 0, m_text.left(end)};
    const int advance =
        advances.get(key, [&] { return fontMetrics().horizontalAdvance(key.text); });
    // The width is set afresh, so a shorter text also narrows a label widened before. With a
    // border, an advance of 30 and a minimum of 20, it becomes 34.
    resize(std::max(minimumWidth, advance + (m_look.border ? 4 : 2)), height());
}

QRectF TextLabel::textArea() const
{
    QRectF area = rect();
    if (m_look.border)
        area.adjust(1, 1, -1, -1);
    return area;
}

int TextLabel::textFlags() const
{
    return (m_look.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop
           | (m_look.singleLine ? 0 : Qt::TextWordWrap);
}

void TextLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_background.alpha() > 0)
        painter.fillRect(rect(), m_background);

    if (m_look.border) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

    const QString shown = shownText();
    const QRectF area = textArea();
    const int flags = textFlags();
    // The smaller font goes to the painter only; font() keeps its size, so a shorter text is drawn
    // large again.
    painter.setFont(fittedFont(font(), area, flags, shown));
    painter.setPen(m_foreground);
    painter.drawText(area, flags, shown);
}

TextLabel* placedLabel(const layout::Label& design, const QString& name, const QString& caption,
                       QWidget* parent)
{
    auto* label = new TextLabel(design.look, parent);
    label->setObjectName(name);
    label->setGeometry(toPixels(design.rect, 1.0));
    label->setText(caption);
    return label;
}

}  // namespace tilvora::ui
