#pragma once

// The end of a game: the three end checks, the deadlock's scoring, the end-of-game display,
// and leaving a game that still runs.

#include "model/subsystem.h"
#include "storage/results.h"
#include "storage/storage.h"

namespace tilvora {

class Ending : Subsystem {
public:
    // What the end of a game needs of the rest of the game.
    class Steps {
    public:
        // A game of the tutorial ends with it (how_hilang).
        virtual void endTutorial() = 0;

    protected:
        ~Steps() = default;
    };

    Ending(GameState& state, WindowModel& model, Effects& effects, Storage& storage, Steps& steps);

    // player_akhir ("the player's end"): after the player's card, a win or the computer's turn.
    void player_akhir();
    // computer_akhir ("the computer's end"): the computer has laid its last card.
    void computer_akhir();
    // Neither side can move: the smaller hand sum wins, then fewer cards, else the computer.
    void deadlock();
    // Hitung ("count"): both hand sums.
    void Hitung();
    // akhirmain ("end of play"): show the end of the game and stop play.
    void akhirmain();
    // The abort notice and a loss, while a game runs: the game is abandoned.
    void abandonRunningGame();

private:
    void handOverToComputer();
    void recordResult(RecordMode mode);
    // The game's outcome in the state and on the result line, and its win or loss counted.
    void recordOutcome(Outcome outcome);

    Storage& m_storage;
    Steps& m_steps;
};

}  // namespace tilvora
