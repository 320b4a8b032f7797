#pragma once

// The player's move by mouse and keyboard, and the Gaple choice of the end.

#include "model/input.h"
#include "model/subsystem.h"

namespace tilvora {

class PlayerMove : Subsystem {
public:
    // What the player's move needs of the rest of the game.
    class Steps {
    public:
        // player_akhir: the player's card is laid; a win, or the computer's turn.
        virtual void playerCardLaid() = 0;
        // A move of the player's closes the screen option panel.
        virtual void closeScreenPanel() = 0;

    protected:
        ~Steps() = default;
    };

    PlayerMove(GameState& state, WindowModel& model, Effects& effects, Steps& steps);

    // k_DblClick: a double-click on the card panel k(slot) (or either of its numbers).
    EventResult k_DblClick(int slot);
    // mulai_Click: the Discard button mulai ("begin"), pressed by Enter or Space: lay the
    // selection.
    EventResult mulai_Click();
    // mulai_KeyPress: a key on mulai; P selects the next card of the hand.
    EventResult mulai_KeyPress(int key);
    // The card in slot selected as P selects it: painted red, so that Enter or Space lays it;
    // a Gaple card opens the choice of its end.
    void selectCard(int slot);
    // hilang_KeyPress: a key on the key catcher hilang ("gone") while the Gaple choice is
    // open: Esc cancels, the digit of an end chooses it.
    void hilang_KeyPress(int key);
    // kiri_Click ("left"): "Left/Bottom", the card goes to end 1.
    void kiri_Click();
    // kanan_Click ("right"): "Right/Top", the card goes to end 0.
    void kanan_Click();
    // canc_Click: "Cancel" (canc), the choice closes and nothing is laid.
    void canc_Click();

private:
    // Whether the card in slot joins the two active numbers (and is no double).
    bool isGapleCard(int slot) const;
    void openGapleChoice(int slot, bool withTips);
    void closeGapleChoice();
    // The Gaple choice's card laid at end 1 or end 0.
    void layGapleCard(bool atEnd1);

    Steps& m_steps;
};

}  // namespace tilvora
