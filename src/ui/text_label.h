#pragma once

#include "model/layout.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>

namespace tilvora::ui {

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
    // The text as it is drawn, each '\r' a new line.
    QString shownText() const;

    // The look's font size times factor (1 for the unscaled elements).
    void setFactor(double factor);

    QColor background() const { return m_background; }
    void setBackground(const QColor& colour);

    QColor foreground() const { return m_foreground; }
    void setForeground(const QColor& colour);

    // Keep the left edge and widen to at least minimumWidth, or to the text's width when a face
    // wider than the design's would cut it off.
    void fitWidth(int minimumWidth);

    // Where the text goes and how (alignment, wrapping), as paintEvent draws it.
    QRectF textArea() const;
    int textFlags() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    layout::LabelLook m_look;
    QString m_text;
    QColor m_background;
    QColor m_foreground;
    double m_factor = 1.0;
};

// A label at its design place, unscaled, named and showing `caption`.
TextLabel* placedLabel(const layout::Label& design, const QString& name, const QString& caption,
                       QWidget* parent);

}  // namespace tilvora::ui
