#pragma once

// The turn timer, the computer's turn, both kinds of pass and the bookkeeping after each
// computer turn.

#include "computer/best_play.h"
#include "model/random.h"
#include "model/subsystem.h"
#include "play/ending.h"

namespace tilvora {

class Turns : Subsystem {
public:
    // What the turns need of the rest of the game.
    class Steps {
    public:
        // One step of the tutorial's pointer glide, which the turn timer drives too.
        virtual void demoTick() = 0;

    protected:
        ~Steps() = default;
    };

    Turns(GameState& state, WindowModel& model, Effects& effects, Random& random, Ending& ending,
          BestPlay& bestPlay, Steps& steps);

    // jam_Timer: a tick of the turn timer jam ("clock").
    void jam_Timer();
    // komputer ("computer"): the computer's turn, a card or a pass.
    void komputer();
    // After the computer's card: must the player pass? Opens the pass notice.
    void playerPassCheck();
    // ctrcom_Click: the pass notice's OK button ctrcom; the computer moves again.
    void ctrcom_Click();
    // Hide the pass notice and its OK, nothing counted.
    void closePassNotice();
    // lastmove: after every computer turn and the player's pass.
    void lastmove();

private:
    // Choose, uncover and lay the computer's card.
    void computerMove();
    // BukaCover ("open the cover"): uncover the computer's card in slot.
    void BukaCover(int slot);

    Random& m_random;
    Ending& m_ending;
    BestPlay& m_bestPlay;  // level 3's moves
    Steps& m_steps;
};

}  // namespace tilvora
