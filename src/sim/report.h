#pragma once

// tilvora-sim's figures, as text for a person or as one JSON object.

#include "sim/options.h"
#include "sim/self_play.h"

#include <string>

namespace tilvora::sim {

// A share with its 95% confidence interval.
struct Share {
    double value = 0;
    double low = 0;
    double high = 0;
};

// The Wilson score interval at 95% for `hits` out of `trials` (trials > 0).
Share wilsonShare(std::uint64_t hits, std::uint64_t trials);

struct Figures {
    std::uint64_t games = 0;
    Share computerWins;
    double deadlockShare = 0;
    double computerPassesPerGame = 0;
    double playerPassesPerGame = 0;
    double cardsLaidPerGame = 0;  // the game's length: cards on the table at its end
    double eventsPerGame = 0;     // controller calls per game
    double seconds = 0;
    double gamesPerSecond = 0;
    // With mistakes counted: per game and side, with a 95% interval of the mean; and the share
    // of openings the side to move wins under best play.
    bool mistakesCounted = false;
    PerSide<Share> mistakesPerGame;
    Share openingsWonByMover;
    bool interrupted = false;  // a signal stopped the run: the games are those it finished
};

Figures figuresOf(const Totals& totals, double seconds);

// Lines for a person, each ending in a line break.
std::string textReport(const Options& options, const Figures& figures);

// One JSON object on one line, without a line break.
std::string jsonReport(const Options& options, const Figures& figures);

}  // namespace tilvora::sim
