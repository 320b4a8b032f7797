/*
 * Plays numbered games through the controller and adds up how they ended. Each worker in runGames
 * owns one SelfPlay and claims blocks of game numbers from a shared counter. For a game, play
 * seeds both generators from the run seed and the number, then feeds the controller one event at a
 * time, chosen by what its model waits for, until the state says the game is over. With mistakes
 * counted, the solver judges the opening and each card laid. Sums stay with their worker until it
 * ends, then merge under a mutex.
 */
#include "sim/self_play.h"

#include "computer/computer_player.h"
#include "model/hand_sets.h"
#include "solver/game_position.h"
#include "storage/results.h"
#include "storage/settings.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace tilvora::sim {

namespace {

// Far more controller calls than any game needs: a game past it does not end.
constexpr std::uint64_t kMaxEventsPerGame = 2000;
// Games handed to a thread at a time: small enough to balance, large enough to stay cheap.
constexpr std::uint64_t kChunk = 64;
// Keeps the player's draws apart from the game's own.
constexpr std::uint64_t kPlayerStream = 0x9e3779b97f4a7c15ULL;

// Steps the caller's state, so repeated calls on one variable give a sequence. The mixing is
// one-to-one: different states never give the same result.
std::uint64_t splitmix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

}  // namespace

// ---- Generator ----------------------------------------------------------------------------

void GameRandom::seed(std::uint64_t value)
{
    // Each call advances value, so the four words all differ and cannot all be zero, a state this
    // generator would never leave.
    for (std::uint64_t& word : m_s)
        word = splitmix64(value);
}

std::uint64_t GameRandom::nextBits()
{
    const std::uint64_t result = rotl(m_s[1] * 5, 7) * 9;
    const std::uint64_t t = m_s[1] << 17;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = rotl(m_s[3], 45);
    return result;
}

double GameRandom::next()
{
    // The top 53 bits fill a double's precision exactly, so the result runs from 0 to 1 - 2^-53
    // and never rounds up to 1.
    return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

std::uint64_t gameSeed(std::uint64_t runSeed, std::uint64_t index)
{
    // The run seed is mixed before the index goes in; with a plain XOR, run 0 game 1 and run 1
    // game 0 would both start from 1. Within a run, different indexes give different seeds.
    std::uint64_t state = runSeed;
    const std::uint64_t base = splitmix64(state);
    state = base ^ index;
    return splitmix64(state);
}

// A counter added to Totals must be added here too, or runGames loses it at the merge.
Totals& Totals::operator+=(const Totals& other)
{
    games += other.games;
    computerWins += other.computerWins;
    deadlocks += other.deadlocks;
    computerPasses += other.computerPasses;
    playerPasses += other.playerPasses;
    cardsLaid += other.cardsLaid;
    events += other.events;
    for (Side side : {Side::Computer, Side::Player}) {
        mistakes[side] += other.mistakes[side];
        mistakesSquared[side] += other.mistakesSquared[side];
    }
    openingsWonByMover += other.openingsWonByMover;
    return *this;
}

// ---- One seat ---------------------------------------------------------------------------

SelfPlay::SelfPlay(ComputerLevel computerLevel, PlayerKind player, bool countMistakes)
    : m_player(player),
      m_controller(m_host, m_storage, m_random, ScreenMetrics{}, AppInfo{}),
      m_countMistakes(countMistakes),
      m_solver(countMistakes ? std::make_unique<Solver>() : nullptr)
{
    // The files as a player who chose the computer's level would have left them.
    m_storage.writeSettings(
        formatSettings(PlayerLevel::Level1, computerLevel, layout::kScreenSettingMax));
    CheckResultsFile(m_storage);
}

// Returns the slot to double-click, or -1 when nothing fits. A path that returns a slot also sets
// m_gapleAtEnd1, which play reads if the Gaple choice then opens.
int SelfPlay::choosePlayersCard()
{
    const GameState& state = m_controller.state();
    switch (m_player) {
    case PlayerKind::FirstFit: {
        m_gapleAtEnd1 = false;
        const SlotSet fitting = fittingSlots(state, Side::Player);
        return fitting == 0 ? -1 : lowestSlot(fitting);
    }
    case PlayerKind::Random: {
        const SlotSet fitting = fittingSlots(state, Side::Player);
        if (fitting == 0)
            return -1;
        // One draw serves both decisions: bit 0 picks the end, the upper 32 bits the card.
        const std::uint64_t bits = m_playerRandom.nextBits();
        m_gapleAtEnd1 = (bits & 1) != 0;
        const std::uint64_t count = static_cast<std::uint64_t>(slotCount(fitting));
        // Scales the upper 32 bits to 0..count-1: with 3 cards and a value of 2^31, 3 * 2^31 >> 32
        // is 1.
        return nthSlot(fitting, static_cast<int>((bits >> 32) * count >> 32));
    }
    case PlayerKind::Level1:
    case PlayerKind::Level2:
    case PlayerKind::Level3: {
        const double r = m_playerRandom.next();  // taken at level 3 too
        const auto choice =
            m_player == PlayerKind::Level3
                ? m_playerBestPlay.choose(state, Side::Player)
                : choosePlayerSeatMove(state,
                                       m_player == PlayerKind::Level1 ? ComputerLevel::Level1
                                                                      : ComputerLevel::Level2,
                                       r);
        if (!choice)
            return -1;
        // Only the Gaple card can be sent to either end by the player; any other card that
        // fits both ends shows the same numbers wherever it goes.
        m_gapleAtEnd1 = choice->end1Requested;
        return choice->slot;
    }
    }
    return -1;
}

// After false the caller must drop totals: the opening and the mistakes may already be in it.
bool SelfPlay::play(std::uint64_t runSeed, std::uint64_t index, Totals& totals)
{
    const std::uint64_t seed = gameSeed(runSeed, index);
    m_random.seed(seed);
    m_playerRandom.seed(seed ^ kPlayerStream);
    const std::uint64_t writesBefore = m_storage.resultsWrites;
    const auto fail = [&](const std::string& why) {
        m_error =
            "game " + std::to_string(index) + " (game seed " + std::to_string(seed) + "): " + why;
        return false;
    };

    // The start or New Game is event 1, so the loop may make 1999 more before the limit stops it.
    std::uint64_t events = 1;
    if (!m_started) {
        m_controller.start();
        m_started = true;
    } else if (m_controller.menu(MenuCommand::NewGame).ignored) {
        return fail("New Game was refused");
    }

    const GameState& state = m_controller.state();
    const WindowModel& model = m_controller.model();
    PerSide<std::uint64_t> mistakes;
    if (m_countMistakes)
        judgeOpening(totals);
    GameState before;
    while (!state.gameOver) {
        if (++events > kMaxEventsPerGame)
            return fail("the game did not end");
        if (m_countMistakes)
            before = state;
        // What the controller waits for decides the event; a card is chosen only when no OK, timer
        // or Gaple choice is pending.
        if (model.infoWindow.shown && model.infoWindow.okShown) {
            m_controller.clickPassOk();
        } else if (model.timer.running) {
            // The host starts no real timer, so the driver supplies the ticks itself, without
            // waiting.
            m_controller.tick();
        } else if (model.gapleChoice.open) {
            if (m_gapleAtEnd1)
                m_controller.clickLeft();
            else
                m_controller.clickRight();
        } else {
            const int slot = choosePlayersCard();
            if (slot < 0)
                return fail("the player is to move but holds no card that fits");
            m_controller.doubleClick(slot);
        }
        if (m_countMistakes) {
            // 0 for an event that laid nothing, such as a pass. More than 1 is refused because
            // judgeMove stops at the first card it finds gone.
            const int laid = before.cardsInHand(Side::Player) + before.cardsInHand(Side::Computer)
                             - state.cardsInHand(Side::Player) - state.cardsInHand(Side::Computer);
            if (laid > 1)
                return fail("one event laid " + std::to_string(laid) + " cards");
            if (laid == 1)
                judgeMove(before, mistakes);
        }
    }
    for (Side side : {Side::Computer, Side::Player}) {
        totals.mistakes[side] += mistakes[side];
        // Squared per game, not per run: two games with 3 and 1 mistakes add 4 to the count and 10
        // to the squares.
        totals.mistakesSquared[side] += mistakes[side] * mistakes[side];
    }

    if (m_storage.resultsWrites != writesBefore + 1)
        return fail("recorded " + std::to_string(m_storage.resultsWrites - writesBefore)
                    + " results");

    ++totals.games;
    const bool computerWon =
        state.outcome == Outcome::Lost || state.outcome == Outcome::DeadlockLost;
    totals.computerWins += computerWon ? 1 : 0;
    totals.deadlocks += model.endLabels.deadlockShown ? 1 : 0;
    totals.computerPasses += static_cast<std::uint64_t>(state.passCount.computer);
    totals.playerPasses += static_cast<std::uint64_t>(state.passCount.player);
    totals.cardsLaid += static_cast<std::uint64_t>(kSlotCount - state.cardsInHand(Side::Player)
                                                   - state.cardsInHand(Side::Computer));
    totals.events += events;
    return true;
}

// Must run before the loop's first event: the first slot found out of hand is taken for the
// opening card, and a card laid later could sit in a lower slot.
void SelfPlay::judgeOpening(Totals& totals)
{
    const GameState& state = m_controller.state();
    // The 0-0 card is the one on the table; the other side moves first.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!state.cards[slot].inHand()) {
            const Side mover = opponentOf(ownerOf(slot));
            m_solver->clear();  // a new deal: start it on a clean table
            totals.openingsWonByMover +=
                m_solver->winner(solverPosition(state, mover)) == mover ? 1 : 0;
            return;
        }
    }
}

// Finds the one card that left a hand, whose slot gives the mover, and asks the solver about the
// positions before and after. This also works for the move that ends the game, as winner then
// scores the final position.
void SelfPlay::judgeMove(const GameState& before, PerSide<std::uint64_t>& mistakes)
{
    const GameState& state = m_controller.state();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (before.cards[slot].inHand() && !state.cards[slot].inHand()) {
            const Side mover = ownerOf(slot);
            const bool wonBefore = m_solver->winner(solverPosition(before, mover)) == mover;
            const Side next = opponentOf(mover);
            // Asked with the other side to move. If Player won before and Computer wins now,
            // Player gets 1; a position already lost adds nothing, whatever is played.
            const bool lostAfter = m_solver->winner(solverPosition(state, next)) != mover;
            mistakes[mover] += wonBefore && lostAfter ? 1 : 0;
            return;
        }
    }
}

// ---- Many seats -------------------------------------------------------------------------

std::optional<Totals> runGames(const Options& options, std::atomic<std::uint64_t>& done,
                               std::string& error, const std::atomic<bool>* stop)
{
    const auto stopped = [stop] {
        return stop != nullptr && stop->load(std::memory_order_relaxed);
    };
    std::atomic<std::uint64_t> nextGame{0};
    std::atomic<bool> failed{false};
    std::mutex merge;
    Totals totals;
    std::uint64_t firstFailedGame = options.games;

    const auto worker = [&] {
        SelfPlay seat(options.computerLevel, options.player, options.mistakes);
        Totals mine;
        while (!failed.load(std::memory_order_relaxed) && !stopped()) {
            // With 100 games the claims start at 0, 64 and 128: the first two give games 0-63 and
            // 64-99, the third ends its worker.
            const std::uint64_t first = nextGame.fetch_add(kChunk, std::memory_order_relaxed);
            if (first >= options.games)
                break;
            std::uint64_t last = std::min(first + kChunk, options.games);
            for (std::uint64_t index = first; index < last; ++index) {
                if (stopped()) {
                    last = index;
                    break;
                }
                if (!seat.play(options.seed, index, mine)) {
                    const std::lock_guard lock(merge);
                    // Several workers can fail. Blocks are claimed in rising order and failed is
                    // checked only between them, so a lower block is still played and a lower
                    // failing game can take over the error.
                    if (index < firstFailedGame) {
                        firstFailedGame = index;
                        error = seat.error();
                    }
                    failed = true;
                    return;
                }
            }
            done.fetch_add(last - first, std::memory_order_relaxed);
        }
        const std::lock_guard lock(merge);
        totals += mine;  // whole counts: the order of merging cannot change the sum
    };

    if (options.threads <= 1) {
        worker();
    } else {
        // The jthreads join when this vector is destroyed at the end of the block, so failed and
        // totals are read below only after every worker has finished.
        std::vector<std::jthread> threads;
        threads.reserve(options.threads);
        for (unsigned t = 0; t < options.threads; ++t)
            threads.emplace_back(worker);
    }
    if (failed)
        return std::nullopt;
    return totals;
}

}  // namespace tilvora::sim
