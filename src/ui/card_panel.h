#pragma once

#include "model/accessible_texts.h"
#include "model/game_state.h"
#include "model/window_model.h"

#include <QWidget>

namespace tilvora::ui {

class CardCover;
class TextLabel;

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

    // What a screen reader says of the card: its name, what kind of card it is and whether it
    // is the keyboard's selection.
    void setSpoken(const QString& name, access::CardKind kind, bool selected);
    bool inPlayersHand() const { return m_kind == access::CardKind::YourCard; }
    bool isSelected() const { return m_selected; }

signals:
    void doubleClicked(int slot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int m_slot;
    double m_factor = 1.0;
    access::CardKind m_kind = access::CardKind::YourCard;
    bool m_selected = false;
    TextLabel* m_top;
    TextLabel* m_bottom;
    CardCover* m_cover;
};

}  // namespace tilvora::ui
