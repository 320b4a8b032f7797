/*
 * Supplies the fonts, the icon and the hand-drawn widgets of the game's windows. The widgets hold
 * little state: a setter or render stores new values and asks for a repaint, and paintEvent
 * redraws from them, turning design twips into pixels with the factor. A CardPanel is built from
 * two TextLabels and a CardCover, and its render passes text, colours, geometry and factor down to
 * them in one call. Mouse input goes the other way, as signals from the card panel, the next
 * button and the link label.
 */
#include "ui/widgets.h"

#include "ui/scaling.h"

#include <QDir>
#include <QHash>
#include <QIconEngine>
#include <QMouseEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <optional>

namespace tilvora::ui {

// A face other than Serif gets the sans list. Qt tries the families in the order given, so the
// order of the lists is the order of preference.
QFont designFont(layout::Face face, double points, bool bold, bool italic)
{
    // The design's faces, then faces of the same widths, then the desktop's default; wider
    // faces would wrap captions that the layout holds on one line.
    static const QStringList sans{QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                                  QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans"),
                                  QStringLiteral("Sans Serif")};
    static const QStringList serif{QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                                   QStringLiteral("Tinos"), QStringLiteral("Times"),
                                   QStringLiteral("Nimbus Roman"), QStringLiteral("Serif")};
    QFont font;
    font.setFamilies(face == layout::Face::Serif ? serif : sans);
    // The hint steers Qt's choice when none of the listed families is installed.
    font.setStyleHint(face == layout::Face::Serif ? QFont::Serif : QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

namespace {

// The built-in pictures, read only when a picture is first asked for: a window that takes the
// icon from the theme, or a platform that draws no icon, never decodes them. The sizes come
// from the folders' names.
class BuiltInIconEngine final : public QIconEngine {
public:
    // Only lists the folders and notes path and size; no picture is opened here. m_files and
    // m_sizes grow together, and loaded() pairs them by index.
    BuiltInIconEngine()
    {
        const QDir sizes(QStringLiteral(":/icons/hicolor"));
        for (const QString& size : sizes.entryList(QDir::Dirs)) {
            // The part before the 'x' is taken for both sides: "48x48" gives 48. A name that does
            // not start with a number, such as "scalable", gives 0 and is skipped below.
            const int side = size.section(QLatin1Char('x'), 0, 0).toInt();
            if (side <= 0)
                continue;
            m_files.append(sizes.filePath(size + QStringLiteral("/apps/") + kAppId + QStringLiteral(".png")));
            m_sizes.append(QSize(side, side));
        }
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The ratio 1.0 makes the size a plain pixel count, whatever the screen's ratio is.
        return loaded().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        // The files are added as the normal, unchecked pictures only.
        return mode == QIcon::Normal && state == QIcon::Off ? m_sizes : QList<QSize>();
    }
    // Answered from the list of paths, so asking does not load the pictures.
    bool isNull() override { return m_files.isEmpty(); }
    // The copy takes the lists and, if already built, the loaded icon; the caller owns the new
    // engine.
    QIconEngine* clone() const override { return new BuiltInIconEngine(*this); }

private:
    // Builds the real icon on the first call and keeps it for later ones. The optional tells "not
    // built yet" from "built from no files", so an empty list is not gone through again.
    const QIcon& loaded()
    {
        if (!m_icon) {
            QIcon icon;
            for (qsizetype i = 0; i < m_files.size(); ++i)
                icon.addFile(m_files[i], m_sizes[i]);
            m_icon = icon;
        }
        return *m_icon;
    }

    QStringList m_files;
    QList<QSize> m_sizes;
    std::optional<QIcon> m_icon;
};

}  // namespace

// The fallback engine is made on each call, even when the theme has the icon, which is why its
// constructor must stay cheap. The QIcon owns the engine.
QIcon gameIcon()
{
    // The installed icon where the desktop's theme has it, else the same pictures built in;
    // every size is drawn for its pixels, so no screen gets a scaled-up one.
    return QIcon::fromTheme(kAppId, QIcon(new BuiltInIconEngine));
}

namespace {

// Leaves its pen set on the painter, so a caller that draws an outline afterwards must set its own
// pen first.
void drawSegment(QPainter& painter, const layout::Line& line, double factor)
{
    QPen pen(toColor(line.colour), lineWidth(line.width, factor));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(toPixels(line.segment, factor));
}

// A filled shape with a thin outline, as the design's shapes have.
void fillShape(QPainter& painter, const QRect& rect, const QColor& fill, const QColor& outline,
               bool oval)
{
    painter.setPen(QPen(outline, 1));
    painter.setBrush(fill);
    // Half a pixel in on each side: the 1-pixel outline of a 20-pixel-wide rect runs along 0.5 and
    // 19.5 and so covers whole pixels inside it.
    const QRectF inner = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (oval)
        painter.drawEllipse(inner);
    else
        painter.drawRect(inner);
}

}  // namespace

// ---- TextLabel ----------------------------------------------------------------------------

TextLabel::TextLabel(const layout::LabelLook& look, QWidget* parent)
    : QWidget(parent),
      m_look(look),
      m_background(look.opaque ? toColor(look.back) : QColor(Qt::transparent)),
      m_foreground(toColor(look.text))
{
    // Unscaled.
    setFont(designFont(look.face, look.points, look.bold, look.italic));
    setFocusPolicy(Qt::NoFocus);
}

void TextLabel::setText(const QString& text)
{
    // CardPanel::render sets its numbers on each call; unchanged ones stop here without a repaint.
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void TextLabel::setFactor(double factor)
{
    if (factor == m_factor)
        return;
    m_factor = factor;
    // Always from the look's own size, so going from factor 1 to 2 and back gives the first font
    // again. The label's geometry is not touched; the caller scales that.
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

// Covers the same fields as the comparison, since keys that compare equal must also hash equal.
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
        // Returned by value, so a later clear() cannot pull the result away from the caller.
        if (const auto found = m_values.constFind(key); found != m_values.cend())
            return *found;
        // Dropping everything needs no record of which entries are old. The texts in use are
        // measured once more and are then back in the cache.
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

void TextLabel::fitWidth(int minimumWidth)
{
    // Trailing blanks show nothing; they need no room.
    qsizetype end = m_text.size();
    // A text of blanks only ends at 0, which leaves the minimum width to decide.
    while (end > 0 && m_text.at(end - 1).isSpace())
        --end;
    static MeasureCache<int> advances;
    // The advance depends on font and text alone, so area and flags hold the same fillers in each
    // key.
    const Measure key{font(), QSizeF(), 0, m_text.left(end)};
    const int advance = advances.get(key, [&] { return fontMetrics().horizontalAdvance(key.text); });
    // Sets the width anew on each call, with 2 pixels to spare, or 4 with a border: an advance of
    // 50 without a border gives 52, unless minimumWidth is larger. The height stays. Call it after
    // the text and font are set, since neither setter calls it.
    resize(std::max(minimumWidth, advance + (m_look.border ? 4 : 2)), height());
}

QFont fittedFont(const QFont& font, const QRectF& area, int flags, const QString& text)
{
    static MeasureCache<qreal> points;
    // The search runs only for a key not yet in the cache; a label that repaints unchanged gets
    // its size by lookup.
    const qreal fittedPoints = points.get(Measure{font, area.size(), flags, text}, [&] {
        // At most about half the design size: beyond that the text would be unreadable anyway.
        constexpr int kSteps = 8;
        constexpr double kShrink = 0.92;
        QFont fitted = font;
        for (int step = 0; step < kSteps; ++step) {
            // With Qt::TextWordWrap in the flags the text is wrapped at the area's width, so a
            // long text usually fails on height. The half pixel forgives fractions: for a width of
            // 60, 60.4 still fits and 60.6 does not.
            const QRectF needed = QFontMetricsF(fitted).boundingRect(area, flags, text);
            if (needed.width() <= area.width() + 0.5 && needed.height() <= area.height() + 0.5)
                break;
            // Each step takes 8 percent off the last size, so 12 points go to 11.04 and then to
            // about 10.16.
            fitted.setPointSizeF(fitted.pointSizeF() * kShrink);
        }
        return fitted.pointSizeF();
    });
    if (fittedPoints == font.pointSizeF())
        return font;
    QFont fitted = font;
    fitted.setPointSizeF(fittedPoints);
    return fitted;
}

void TextLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A look that is not opaque has a transparent background and skips the fill, so what lies
    // beneath shows through.
    if (m_background.alpha() > 0)
        painter.fillRect(rect(), m_background);

    // The text's area loses a pixel on each side when there is a border, so the letters do not run
    // over the frame.
    QRectF textArea = rect();
    if (m_look.border) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        textArea.adjust(1, 1, -1, -1);
    }

    // Changed in a copy; m_text keeps its '\r', so setText still compares against what the caller
    // passed.
    QString shown = m_text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const int flags = (m_look.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop |
                      (m_look.singleLine ? 0 : Qt::TextWordWrap);

    // Fitted again at each paint and never stored in the widget, so the label returns to its full
    // size as soon as the text fits.
    painter.setFont(fittedFont(font(), textArea, flags, shown));
    painter.setPen(m_foreground);
    painter.drawText(textArea, flags, shown);
}

// ---- CardCover ----------------------------------------------------------------------------

CardCover::CardCover(QWidget* parent) : QWidget(parent)
{
    // Lets a double-click on a covered card go through to the CardPanel beneath.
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
    // Painted from back to front, the stem last. The back is outlined in its own colour, so it
    // shows no black edge.
    fillShape(painter, toPixels(kCoverBack, m_factor), toColor(kCoverBackColour),
              toColor(kCoverBackColour), false);
    fillShape(painter, toPixels(kCoverDisc, m_factor), toColor(kCoverDiscColour), Qt::black, true);
    fillShape(painter, toPixels(kCoverUprightPetal, m_factor), petal, Qt::black, true);
    fillShape(painter, toPixels(kCoverFlatPetal, m_factor), petal, Qt::black, true);
    fillShape(painter, toPixels(kCoverHeart, m_factor), toColor(kCoverHeartColour), Qt::black, true);
    drawSegment(painter, kCoverStem, m_factor);
}

// ---- CardPanel ----------------------------------------------------------------------------

CardPanel::CardPanel(int slot, QWidget* parent)
    : QWidget(parent),
      m_slot(slot),
      m_top(new TextLabel(layout::kNumberLook, this)),
      m_bottom(new TextLabel(layout::kNumberLook, this)),
      m_cover(new CardCover(this))
{
    // The slot number is part of each object name: slot 3 gives "k(3)", "a(3)", "b(3)" and
    // "luar(3)". The same number goes out with doubleClicked.
    setObjectName(QStringLiteral("k(%1)").arg(slot));
    m_top->setObjectName(QStringLiteral("a(%1)").arg(slot));
    m_bottom->setObjectName(QStringLiteral("b(%1)").arg(slot));
    m_cover->setObjectName(QStringLiteral("luar(%1)").arg(slot));
    // Hidden explicitly, so that showing the panel does not show the cover with it; render decides
    // from then on.
    m_cover->hide();
    setFocusPolicy(Qt::NoFocus);
}

// Brings the whole panel in line with the card and can be called at any time. It sets the size but
// not the position, which is left to the caller.
void CardPanel::render(const Card& card, const CardView& view, double factor)
{
    const QColor green = toColor(layout::kPaleGreen);
    const QColor red = toColor(layout::kMarkRed);
    // The numbers are set even while the cover hides them, so uncovering a card needs no further
    // step.
    m_top->setText(QString::number(card.topNumber));
    m_bottom->setText(QString::number(card.bottomNumber));
    // Any colour other than Red is shown as green.
    m_top->setBackground(view.topColour == Colour::Red ? red : green);
    m_bottom->setBackground(view.bottomColour == Colour::Red ? red : green);

    if (factor != m_factor) {
        m_factor = factor;
        // The divider is drawn from m_factor, so a repaint is needed even where the new size
        // rounds to the same pixels and resize changes nothing.
        update();
    }
    resize(toPixels(layout::kCardWidth, factor), toPixels(layout::kCardHeight, factor));
    m_top->setGeometry(toPixels(layout::kTopNumber, factor));
    m_bottom->setGeometry(toPixels(layout::kBottomNumber, factor));
    m_top->setFactor(factor);
    m_bottom->setFactor(factor);
    // Must follow the resize above, because rect() is the panel's current size.
    m_cover->setGeometry(rect());
    m_cover->setFactor(factor);
    m_cover->setVisible(card.coverShown);
    // Keeps the cover above both number labels.
    if (card.coverShown)
        m_cover->raise();
}

void CardPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toColor(layout::kCardBack));
    painter.setPen(QPen(toColor(layout::kCardFrame), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    drawSegment(painter, layout::kDivider, m_factor);
}

void CardPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // An ignored event goes on to the parent widget; only a left double-click is used up here.
        event->ignore();
        return;
    }
    event->accept();
    emit doubleClicked(m_slot);
}

// ---- TableSurface -------------------------------------------------------------------------

TableSurface::TableSurface(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mejautamaClient"));
    setFocusPolicy(Qt::NoFocus);
}

void TableSurface::setScene(const TableScene& scene)
{
    // Compares factor, connectors and arrow together; a difference in one of them repaints the
    // whole surface.
    if (scene == m_scene)
        return;
    m_scene = scene;
    update();
}

void TableSurface::paintEvent(QPaintEvent*)
{
    using namespace layout;
    const double f = m_scene.factor;
    QPainter painter(this);
    painter.fillRect(rect(), toColor(kMainBack));
    painter.setRenderHint(QPainter::Antialiasing);

    // The parking box and the connectors lie beneath the lines, as shapes on the cloth.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(toColor(kParkingBoxColour));
    // The radius follows the factor as the box does, so the corners keep their shape: three times
    // kTwipsPerPixel at factor 2 gives 6 pixels.
    const double corner = kParkingBoxCorner * f / layout::kTwipsPerPixel;
    painter.drawRoundedRect(QRectF(toPixels(kParkingBox, f)).adjusted(0.5, 0.5, -0.5, -0.5), corner,
                            corner);
    for (const TwipPoint& place : m_scene.connectors) {
        fillShape(painter, toPixels(Rect{place.left, place.top, kConnectorWidth, kConnectorHeight}, f),
                  toColor(kConnectorColour), Qt::black, false);
    }

    for (const Line& line : kSlantLinec)
        drawSegment(painter, line, f);
    for (const Line& line : kSlantLine3)
        drawSegment(painter, line, f);

    // The pen has to be set again here, as each drawSegment above replaced it; the brush is still
    // the connectors' fill and is cleared for the same reason.
    painter.setPen(QPen(toColor(kCentreSquareColour), lineWidth(kCentreSquareWidth, f)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(toPixels(kCentreSquare, f));

    for (const Line& line : kTableBorder)
        drawSegment(painter, line, f);

    if (m_scene.arrowShown) {
        for (const Line& line : kArrow)
            drawSegment(painter, line, f);
    }
}

// ---- MonitorPicture -----------------------------------------------------------------------

MonitorPicture::MonitorPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("gambarscr"));
    setFocusPolicy(Qt::NoFocus);
}

// Drawn at factor 1. The shapes are placed relative to the window, so the painter is shifted back
// by the picture's own corner: with that corner at (40, 30), a point at (50, 50) lands at (10,
// 20).
void MonitorPicture::paintEvent(QPaintEvent*)
{
    using namespace layout;
    QPainter painter(this);
    painter.fillRect(rect(), toColor(kScreenPictureColour));
    // Drawn in window twips, moved to this picture's corner.
    painter.translate(-toPixels(kScreenPicture, 1.0).topLeft());
    const QColor dark = toColor(kMonitorColour);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(dark, 1));
    painter.drawRect(toPixels(kMonitorCase, 1.0));
    painter.drawRect(toPixels(kMonitorScreen, 1.0));
    for (const Segment& segment : kMonitorLines)
        painter.drawLine(toPixels(segment, 1.0));
    // Comes after the solid lines, since the dashed pen is meant for the last rectangle alone.
    painter.setPen(QPen(dark, 1, Qt::DashDotDotLine));
    painter.drawRect(toPixels(kMonitorWindow, 1.0));
}

// ---- KeyHolderButton ----------------------------------------------------------------------

KeyHolderButton::KeyHolderButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    // The mouse passes through to what lies beneath, while StrongFocus still lets the keyboard
    // reach the button.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::StrongFocus);
    // Keeps a dialog from choosing this button as the one that Enter presses.
    setAutoDefault(false);
}

// The empty override replaces QPushButton's drawing. The button has to stay shown, because a
// hidden widget cannot hold the focus.
void KeyHolderButton::paintEvent(QPaintEvent*)
{
    // Never seen: it only holds the keyboard focus.
}

// ---- NextButton ---------------------------------------------------------------------------

NextButton::NextButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
}

void NextButton::mousePressEvent(QMouseEvent* event)
{
    // Sent before the base class handles the press, so directly connected slots run before the
    // button goes down. It is sent for any mouse button, whereas clicked waits for a left release.
    emit mouseWentDown();
    QPushButton::mousePressEvent(event);
}

// ---- LinkLabel ----------------------------------------------------------------------------

LinkLabel::LinkLabel(const layout::LabelLook& look, QWidget* parent) : TextLabel(look, parent)
{
    setCursor(Qt::PointingHandCursor);
}

// Accepting keeps the press from going on to the parent. A press with another button clears
// m_pressed, so its release cannot count as a click.
void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a left press and a left release, both on the label: dragging off it before
    // letting go cancels.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the signal goes out, so a slot that leads back into this label finds no press
    // pending.
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

}  // namespace tilvora::ui
