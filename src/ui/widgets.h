#pragma once

// The drawn elements of the windows: labels, card panels, the table's surface, the monitor
// picture, and the two buttons with a behaviour of their own.

#include "model/game_state.h"
#include "model/layout.h"
#include "model/window_model.h"

#include <QFont>
#include <QIcon>
#include <QPushButton>
#include <QWidget>

#include <array>

namespace tilvora::ui {

// The name of the launcher, its icon and its metainfo; shells group the window by it.
inline const QString kAppId = QStringLiteral("org.tilvora.Tilvora");

// The game's icon: the installed one from the desktop's theme, else the built-in copy.
QIcon gameIcon();

// The face standing in for "MS Sans Serif" or "Times New Roman" at a size in points.
QFont designFont(layout::Face face, double points, bool bold = false, bool italic = false);

// `font`, made smaller when `text` laid out with `flags` would not fit `area`, so that a
// longer text (the tutorial's banners) is shown whole rather than cut off.
QFont fittedFont(const QFont& font, const QRectF& area, int flags, const QString& text);

// A label drawn as the design has it: its own background, an optional thin black border,
// top-aligned text, centred or left, wrapped at the label's width. A '\r' starts a new line.
// It takes no mouse input of its own, so clicks reach the element beneath (a card panel).
class TextLabel : public QWidget {
    Q_OBJECT

public:
    explicit TextLabel(const layout::LabelLook& look, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    // The look's font size times factor (1 for the unscaled elements).
    void setFactor(double factor);

    QColor background() const { return m_background; }
    void setBackground(const QColor& colour);

    QColor foreground() const { return m_foreground; }
    void setForeground(const QColor& colour);

    // Keep the left edge and widen to at least minimumWidth, or to the text's width when a face
    // wider than the design's would cut it off.
    void fitWidth(int minimumWidth);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    layout::LabelLook m_look;
    QString m_text;
    QColor m_background;
    QColor m_foreground;
    double m_factor = 1.0;
};

// The face-down cover of a card: six pieces drawn over the card's face.
class CardCover : public QWidget {
    Q_OBJECT

public:
    explicit CardCover(QWidget* parent = nullptr);
    void setFactor(double factor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_factor = 1.0;
};

// The card panel k(i): a thin frame, the numbers a(i) and b(i), the dividing line ln(i) and
// the cover. A double-click on it or on either number reports its slot.
class CardPanel : public QWidget {
    Q_OBJECT

public:
    CardPanel(int slot, QWidget* parent = nullptr);

    int slot() const { return m_slot; }
    TextLabel* topNumber() const { return m_top; }
    TextLabel* bottomNumber() const { return m_bottom; }
    CardCover* cover() const { return m_cover; }

    // Numbers, colours and cover from the game; sizes at factor. The panel's place is the
    // caller's, since a glide may be moving it.
    void render(const Card& card, const CardView& view, double factor);

signals:
    void doubleClicked(int slot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int m_slot;
    double m_factor = 1.0;
    TextLabel* m_top;
    TextLabel* m_bottom;
    CardCover* m_cover;
};

// What the table's surface draws beneath every element.
struct TableScene {
    double factor = 1.0;
    std::array<TwipPoint, 2> connectors{};
    bool arrowShown = false;

    friend bool operator==(const TableScene&, const TableScene&) = default;
};

// The main window's client area: the pale green cloth with the table border, the centre
// square, the slanting lines, the connectors' parking box, the connectors and the choice
// arrow, all at the factor in force.
class TableSurface : public QWidget {
    Q_OBJECT

public:
    explicit TableSurface(QWidget* parent = nullptr);

    const TableScene& scene() const { return m_scene; }
    void setScene(const TableScene& scene);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TableScene m_scene;
};

// gambarscr with the monitor picture mnt1..mnt11, at the design size.
class MonitorPicture : public QWidget {
    Q_OBJECT

public:
    explicit MonitorPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A real button that holds the keyboard focus and is never seen: the Discard button mulai and
// the key catcher hilang. It draws nothing and takes no mouse input.
class KeyHolderButton : public QPushButton {
    Q_OBJECT

public:
    explicit KeyHolderButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The tutorial's NEXT button cmdHow: reports the mouse button going down on it (any button)
// before its click.
class NextButton : public QPushButton {
    Q_OBJECT

public:
    explicit NextButton(const QString& caption, QWidget* parent = nullptr);

signals:
    void mouseWentDown();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The label whose click opens the home page; a pointing hand over it.
class LinkLabel : public TextLabel {
    Q_OBJECT

public:
    explicit LinkLabel(const layout::LabelLook& look, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

}  // namespace tilvora::ui
