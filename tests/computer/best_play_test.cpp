// Level 3 for one game: the move taken from pondering is the move solving finds, whatever the
// table holds and whatever was found ahead, across new deals and turns played at other levels.

#include "computer/best_play.h"
#include "computer/positions.h"
#include "solver/best_move.h"
#include "solver/game_position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stop_token>

namespace tilvora::testing {
namespace {

// Pondering the player's turn finds, for each position the player's move can leave the computer
// in, the move a solver of its own finds there, and nothing else.
void expectPonderedLikeSolved(const SolverPosition& players,
                              const std::vector<MoveFoundAhead>& found, Solver& reference)
{
    int faced = 0;
    for (const SolverMove& move : legalMoves(players)) {
        const SolverPosition after = afterMove(players, move);
        if (isOver(after) || mustPass(after))
            continue;
        ++faced;
        const auto entry = std::find_if(found.begin(), found.end(), [&](const MoveFoundAhead& f) {
            return f.position == after;
        });
        ASSERT_NE(entry, found.end())
            << "a position the player's card " << move.card << " leaves was not pondered";
        EXPECT_EQ(entry->move, bestMove(reference, after).move);
    }
    EXPECT_LE(std::ssize(found), faced);  // each position once, however many moves reach it
    for (const MoveFoundAhead& f : found)
        EXPECT_TRUE(pondersInto(players, f.position));
}

// Seeded games played to their end, the player at random, the computer at level 3 except for two
// turns of some games played at level 1 (as after a change of level and back). One pondering
// object and one game object serve every game, so each new deal follows the last game's
// positions in both tables. At every player's turn the ponderer's moves go to the game object,
// and the computer's move it then chooses is the one a solver of its own finds.
TEST(BestPlayTest, choosesTheSolvedMoveWithOrWithoutPonderingOverNewDealsAndLevelChanges)
{
    std::mt19937_64 rng(20261219);
    BestPlay ponderer;
    BestPlay game;
    Solver reference;
    int takenFromPondering = 0;
    int solvedAtTheTurn = 0;
    for (int deal = 0; deal < 40; ++deal) {
        auto dealt = randomComputerTurn(rng, 0);
        if (!dealt)
            continue;
        GameState state = *dealt;
        const bool levelChange = deal % 3 == 1;
        Side toMove = Side::Computer;
        int computerTurn = 0;
        bool pondered = false;  // the player's turn just before was pondered
        while (state.cardsLeft.player > 0 && state.cardsLeft.computer > 0
               && !(state.NoMatchingCard(Side::Player) && state.NoMatchingCard(Side::Computer))) {
            const bool level3 = !(levelChange && (computerTurn == 1 || computerTurn == 2));
            if (toMove == Side::Player) {
                pondered = level3 && computerTurn % 2 == 0;  // some turns are not pondered
                if (pondered) {
                    const SolverPosition players = solverPosition(state, Side::Player);
                    auto found = ponderer.ponder(players);
                    expectPonderedLikeSolved(players, found, reference);
                    game.takeFoundAhead(std::move(found));
                }
                if (const SlotSet fitting = fittingSlots(state, Side::Player); fitting != 0) {
                    const int pick = static_cast<int>(rng() % slotCount(fitting));
                    const int slot = nthSlot(fitting, pick);
                    if (!layCard(state, slot, rng() % 2 == 1))
                        layCard(state, slot, false);
                }
            } else if (!state.NoMatchingCard(Side::Computer)) {
                std::optional<ComputerChoice> choice;
                if (level3) {
                    const SolverPosition position = solverPosition(state, Side::Computer);
                    const bool found = game.foundAhead(position).has_value();
                    EXPECT_EQ(found, pondered);
                    (found ? takenFromPondering : solvedAtTheTurn) += 1;
                    choice = game.choose(state, Side::Computer);
                    ASSERT_TRUE(choice.has_value());
                    EXPECT_EQ(moveOf(state, *choice), bestMove(reference, position).move)
                        << "deal " << deal << ", computer's turn " << computerTurn;
                } else {
                    choice = chooseComputerMove(state, ComputerLevel::Level1, 0.5);
                }
                layCard(state, choice->slot, choice->end1Requested);
                ++computerTurn;
            }
            toMove = opponentOf(toMove);
        }
    }
    EXPECT_GT(takenFromPondering, 50);
    EXPECT_GT(solvedAtTheTurn, 50);
}

// The computer to move: pondering finds that position's move alone; none when it must pass.
TEST(BestPlayTest, pondersTheComputersOwnTurnAsItStands)
{
    Solver reference;
    std::mt19937_64 rng(5);
    for (int i = 0; i < 20; ++i) {
        const auto state = randomComputerTurn(rng, i % 12);
        if (!state)
            continue;
        const SolverPosition position = solverPosition(*state, Side::Computer);
        BestPlay ponderer;
        const auto found = ponderer.ponder(position);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].position, position);
        EXPECT_EQ(found[0].move, bestMove(reference, position).move);
    }
    // The computer holds only 3-4 against ends 5 and 6: a pass, nothing to search.
    const GameState passing = buildPosition({"2-2", "3-4", "0-5 0-6", 5, 6});
    EXPECT_TRUE(BestPlay().ponder(solverPosition(passing, Side::Computer)).empty());
}

// A move found ahead serves its own position only: planted for one position, a move that would
// be wrong in another never reaches it.
TEST(BestPlayTest, usesAMoveFoundAheadForItsOwnPositionOnly)
{
    // The computer holds 0-1 and 0-2 against ends 0 and 0; the player 5-5 and 6-6.
    const GameState state = buildPosition({"5-5 6-6", "0-1 0-2", "", 0, 0});
    const SolverPosition position = solverPosition(state, Side::Computer);
    SolverPosition other = position;
    other.activeNumber = {0, 1};  // the same hands, another end
    const SolverMove planted{cardIndex(0, 2), kEnd1};
    Solver reference;
    ASSERT_NE(bestMove(reference, position).move, planted);

    BestPlay game;
    game.takeFoundAhead({{other, planted}});
    const auto choice = game.choose(state, Side::Computer);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(moveOf(state, *choice), bestMove(reference, position).move);
    EXPECT_FALSE(game.foundAhead(position).has_value());
    // Newly taken moves replace the old ones.
    game.takeFoundAhead({});
    EXPECT_FALSE(game.foundAhead(other).has_value());
}

// A stop asked before pondering starts leaves every position unsearched.
TEST(BestPlayTest, stopsPonderingWhenAsked)
{
    std::mt19937_64 rng(9);
    const auto state = randomComputerTurn(rng, 3);
    ASSERT_TRUE(state.has_value());
    std::stop_source stop;
    stop.request_stop();
    BestPlay ponderer;
    EXPECT_TRUE(ponderer.ponder(solverPosition(*state, Side::Player), stop.get_token()).empty());
    EXPECT_TRUE(ponderer.ponder(solverPosition(*state, Side::Computer), stop.get_token()).empty());
}

// Pondering a position covers that position and, with the player to move, each one the
// player's legal moves leave; nothing further on, nor the same hands with the other to move.
TEST(BestPlayTest, pondersIntoThePositionsOneMoveOfThePlayerLeaves)
{
    const GameState state = buildPosition({"0-3 4-4", "0-1 1-2", "", 0, 0});
    const SolverPosition players = solverPosition(state, Side::Player);
    const SolverPosition computers = solverPosition(state, Side::Computer);
    const SolverPosition after03 = afterMove(players, {cardIndex(0, 3), kEnd0});
    const SolverPosition further = afterMove(after03, {cardIndex(0, 1), kEnd1});
    struct Case {
        const char* name;
        SolverPosition pondered;
        SolverPosition wanted;
        bool covered;
    };
    const Case cases[] = {
        {"the same position", players, players, true},
        {"the computer's own turn", computers, computers, true},
        {"after the player's card", players, after03, true},
        {"two moves on", players, further, false},
        {"the other side to move", players, computers, false},
        {"from the computer's turn", computers, after03, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pondersInto(c.pondered, c.wanted), c.covered) << c.name;
}

}  // namespace
}  // namespace tilvora::testing
