/*
 * Feeds weighted random inputs to a Controller that works on an in-memory storage and a host that
 * answers messages at once. A step notes the state, sends one input, then compares it with the new
 * state and with the counters that storage and host gathered during the call. Those counters cover
 * one step, so they are judged and zeroed before the next input. When the controller asks to quit,
 * the step starts a new one on the same storage. A broken rule throws, which ends the run with the
 * seed, the step number and the last events.
 */
#include "sim/random_driver.h"

#include "engine/controller.h"
#include "model/hand_sets.h"
#include "model/whole_number.h"
#include "sim/self_play.h"
#include "storage/memory_storage.h"
#include "storage/results.h"
#include "table/placement.h"

#include <array>
#include <cstdio>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

namespace tilvora::sim {

namespace {

// note drops the oldest event once this many are held, so a long run keeps a bounded trail.
constexpr std::size_t kTrailLength = 24;

// A broken check: carried out of the step to the report.
struct Broken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The win and loss counts of a results file's content, as the statistics window reads them.
std::optional<std::pair<int, int>> countsIn(const std::optional<std::string>& content)
{
    // A plain MemoryStorage rather than a DriverStorage: it merely carries the text to
    // readStatistics, and nothing is classed on the way.
    MemoryStorage file;
    file.results = content;
    const auto statistics = readStatistics(file);
    if (!statistics)
        return std::nullopt;
    return std::pair{leadingNumber(statistics->wins), leadingNumber(statistics->loses)};
}

// Both files in memory, kept across program starts like the real ones; every write of the
// results file is classed as a result, a clearing or the fresh file of a first start.
class DriverStorage final : public MemoryStorage {
public:
    bool writeResults(const std::string& content) override
    {
        // Has to come before the base call: classify compares the new content with the old content
        // still held in results.
        classify(content);
        return MemoryStorage::writeResults(content);
    }

    // These three add up during a controller call; checkResults reads them after the step and sets
    // them back to zero.
    int wins = 0;  // results recorded since the driver last looked
    int losses = 0;
    int clears = 0;
    std::string anomaly;  // a write that is none of the three

private:
    void classify(const std::string& content);
};

// Works from the counts alone: the old pair and the new pair must differ by exactly one allowed
// change. What doesn't fit is kept as text and not thrown, so the failure is raised later by
// checkResults, outside the controller's write.
void DriverStorage::classify(const std::string& content)
{
    const auto after = countsIn(content);
    // With no earlier file there is nothing to compare with, so the first content has to read as 0
    // and 0, and it counts as neither a clearing nor a result.
    if (!results) {
        if (!after || after->first != 0 || after->second != 0)
            anomaly = "the fresh results file does not read as 0 and 0";
        return;
    }
    const auto old = countsIn(results);
    if (!after || !old) {
        anomaly = "the results file no longer reads";
        return;
    }
    const auto [w0, l0] = *old;
    const auto [w1, l1] = *after;
    // At 999 recorded games the next result starts again from zero. From 500/499 a win must give
    // 1/0, while from 500/498, which sums to 998, it must give 501/498.
    const bool reset = w0 + l0 > 998;
    const int baseWins = reset ? 0 : w0;
    const int baseLosses = reset ? 0 : l0;
    // Tested before the results, and not in conflict with them: even after a reset a win reads 1/0
    // and a loss 0/1, so 0/0 can't be a recorded game.
    if (w1 == 0 && l1 == 0)
        ++clears;
    else if (w1 == baseWins + 1 && l1 == baseLosses)
        ++wins;
    else if (w1 == baseWins && l1 == baseLosses + 1)
        ++losses;
    else
        anomaly = "the results went from " + std::to_string(w0) + "/" + std::to_string(l0) + " to "
                  + std::to_string(w1) + "/" + std::to_string(l1);
}

// The values run from 0 without gaps because underMessage casts a random number below
// kWeights.size() to this type. A new input needs a row in kWeights and a case in send as well.
enum class Input {
    DoubleClickFitting,
    DoubleClickAny,
    Key,
    Right,
    Left,
    Cancel,
    PassOk,
    MouseDownNext,
    Next,
    Stop,
    ScreenOk,
    Scroll,
    StatsOk,
    StatsClear,
    Link,
    Menu,
    CloseMain,
    CloseInfo,
    CloseStats,
    Tick,
};

// How often each input comes, out of the sum: enough ticks and cards for games to reach
// their end, every other input often enough to meet every situation.
constexpr std::array<std::pair<Input, int>, 20> kWeights{{
    {Input::DoubleClickFitting, 160},
    {Input::DoubleClickAny, 40},
    {Input::Key, 90},
    {Input::Right, 15},
    {Input::Left, 15},
    {Input::Cancel, 8},
    {Input::PassOk, 40},
    {Input::MouseDownNext, 8},
    {Input::Next, 60},
    {Input::Stop, 2},
    {Input::ScreenOk, 8},
    {Input::Scroll, 8},
    {Input::StatsOk, 10},
    {Input::StatsClear, 2},
    {Input::Link, 3},
    {Input::Menu, 22},
    {Input::CloseMain, 1},
    {Input::CloseInfo, 8},
    {Input::CloseStats, 6},
    {Input::Tick, 300},
}};

// Menu entries, New Game and the levels rarer than the windows so that games get played out.
constexpr std::array<std::pair<MenuCommand, int>, 16> kMenuWeights{{
    {MenuCommand::PlayerLevel1, 2},
    {MenuCommand::PlayerLevel2, 2},
    {MenuCommand::ComputerLevel1, 2},
    {MenuCommand::ComputerLevel2, 2},
    {MenuCommand::ComputerLevel3, 2},
    {MenuCommand::NewGame, 3},
    {MenuCommand::Statistics, 6},
    {MenuCommand::Exit, 1},
    {MenuCommand::About, 5},
    {MenuCommand::Tips, 6},
    {MenuCommand::Homepage, 2},
    {MenuCommand::HelpScreen, 3},
    {MenuCommand::Screen, 3},
    {MenuCommand::HowTo, 3},
    {MenuCommand::BestMove, 6},
    {MenuCommand::Review, 3},
}};

class Driver;

// A host that answers every message at once, after trying an input under it that the
// controller must refuse.
class DriverHost final : public Host {
public:
    // The host keeps a reference to the driver, which owns it, so that a message can call back
    // into underMessage.
    explicit DriverHost(Driver& driver) : m_driver(driver) {}
    void showMessage(MessageId message, const std::string& text) override;
    // No real timer exists here. Time passes through Input::Tick, and the checks read the timer's
    // state from the window model.
    void startTimer(int) override {}
    void stopTimer() override {}
    void setPointer(int, int, const PointerAim&) override {}
    void openUrl(const std::string&) override {}
    // Just sets a flag, because the call comes from inside the controller, which must not be
    // destroyed there. step acts on it once the controller has returned.
    void quit() override { quitRequested = true; }

    bool quitRequested = false;
    // deals and aborts are zeroed after each check of the results, while resets grows until the
    // host is replaced or the run ends, when it is added to the figures.
    int deals = 0;
    int aborts = 0;
    int resets = 0;

private:
    Driver& m_driver;
};

class Driver {
public:
    Driver(std::uint64_t seed, bool trace) : m_trace(trace), m_seed(seed)
    {
        m_input.seed(seed);
        // A second seed derived from the first keeps the driver's choices and the game's own draws
        // apart, while one number still reproduces both.
        m_game.seed(seed ^ 0x5bd1e9955bd1e995ULL);
    }

    DriveOutcome run(std::uint64_t steps, std::atomic<std::uint64_t>* progress);
    // Entered from DriverHost::showMessage, so a controller call is still in progress further down
    // the stack.
    void underMessage(const std::string& text);

private:
    // Each program start is a new controller on the same files, as the real program is.
    void startProgram();
    // Gives 0 to n - 1 from the upper bits of the generator. n must be above zero, as it is the
    // divisor.
    int below(int n)
    {
        return static_cast<int>((m_input.nextBits() >> 33) % static_cast<std::uint64_t>(n));
    }
    // One entry of a table of weights, each as often as its share of their sum.
    template <typename T, std::size_t N>
    T pick(const std::array<std::pair<T, int>, N>& table)
    {
        int sum = 0;
        for (const auto& entry : table)
            sum += entry.second;
        // The draw walks the table, giving up each weight it passes. In kMenuWeights, which sums
        // to 51, a draw of 11 loses 2 for each of the five level entries and arrives at NewGame as
        // 1, below its weight of 3, so NewGame is picked.
        int draw = below(sum);
        for (const auto& [candidate, weight] : table) {
            if (draw < weight)
                return candidate;
            draw -= weight;
        }
        return table.back().first;  // not reached: the draw is below the sum
    }
    EventResult send(Input input);
    void step();
    void checkTable() const;
    void checkResults(bool gameOverBefore, bool abandonable, bool clearing);
    void checkLiveness() const;
    // May also be thrown from under a message, in which case it unwinds through the controller's
    // own call up to run.
    [[noreturn]] void fail(const std::string& what) const { throw Broken(what); }
    // send calls this before it passes the event on, so the trace shows the state the event met,
    // and an event that breaks a rule is already the last one in the trail.
    void note(std::string event)
    {
        if (m_trace)
            traceLine(event);
        // Making room first keeps the trail at kTrailLength entries or fewer.
        if (m_trail.size() == kTrailLength)
            m_trail.pop_front();
        m_trail.push_back(std::move(event));
    }

    void traceLine(const std::string& event) const;

    bool m_trace = false;
    std::uint64_t m_seed;
    // Two generators, so that the number of draws the driver makes does not shift the sequence the
    // game sees.
    GameRandom m_input;  // the driver's choices
    GameRandom m_game;   // the game's own generator
    // Declared before the controller, as are the game generator and the host. Members are
    // destroyed in reverse order, so the controller goes first, while what it was built on still
    // exists.
    DriverStorage m_storage;
    std::unique_ptr<DriverHost> m_host;
    std::unique_ptr<Controller> m_controller;
    DriveFigures m_figures;
    std::deque<std::string> m_trail;
    bool m_inMessage = false;
    // Carried from step to step, unlike the counters in storage and host, so that a second result
    // for the same game is caught even when it comes many events later.
    int m_resultsThisGame = 0;  // results recorded since the game was dealt
};

void DriverHost::showMessage(MessageId message, const std::string& text)
{
    switch (message) {
    case MessageId::Starting:
        ++deals;
        break;
    case MessageId::Abort:
        ++aborts;
        break;
    case MessageId::CountsReset:
        ++resets;
        break;
    case MessageId::ComputerPasses:
        break;
    }
    m_driver.underMessage(text);
}

void Driver::underMessage(const std::string& text)
{
    // One message in four gets an input. The flag stops an input sent here from starting another
    // one if it opens a message itself.
    if (m_inMessage || below(4) != 0)
        return;
    m_inMessage = true;
    // A copy, since the state is read again after the input and the two are compared.
    const GameState before = m_controller->state();
    // Drawn evenly over the inputs, not by kWeights, so that a rare one such as CloseMain comes up
    // under messages as often as a tick.
    const auto input = static_cast<Input>(below(static_cast<int>(kWeights.size())));
    const EventResult result = send(input);
    m_inMessage = false;
    ++m_figures.refusedUnderMessage;
    // tick reports no result and send returns it as taken, so a tick can't be judged by this test.
    // The comparison below covers it instead.
    if (input != Input::Tick && !result.ignored)
        fail("an input was taken while the message \"" + text + "\" was open");
    const GameState& after = m_controller->state();
    // Cards left, ends and pass counts are what a move or a pass would change, so a difference in
    // them means the game went on while the message was open.
    if (after.cardsLeft.player != before.cardsLeft.player
        || after.cardsLeft.computer != before.cardsLeft.computer
        || after.activeNumber != before.activeNumber
        || after.passCount.player != before.passCount.player
        || after.passCount.computer != before.passCount.computer)
        fail("a rule ran under the message \"" + text + "\"");
}

void Driver::startProgram()
{
    // The old controller goes before its host is replaced, because it was built on that host.
    m_controller.reset();
    // The counter would be lost with the old host, so its sum is saved first. On the first start
    // there is no host yet.
    if (m_host)
        m_figures.countResets += static_cast<std::uint64_t>(m_host->resets);
    m_host = std::make_unique<DriverHost>(*this);
    // Now and then the files come with counts about to reach 999, so that the reset is met.
    if (below(6) == 0) {
        // The total is 995 to 998, so one to four more results reach 999 and the one after that
        // meets the reset. wins may be anything from 0 to the total.
        const int total = 995 + below(4);
        const int wins = below(total + 1);
        // Assigned directly and not through writeResults, so this planted content isn't classed as
        // a result or an anomaly.
        m_storage.results = ScrambleCode(PadZeros(std::to_string(wins), 3)
                                         + PadZeros(std::to_string(total - wins), 3))
                            + "\r\n";
    }
    // Stored in m_controller before start() is called: a message shown during the start leads to
    // underMessage, which uses that pointer.
    m_controller = std::make_unique<Controller>(*m_host, m_storage, m_game, ScreenMetrics{},
                                                AppInfo{"https://tilvora.org/", "credit"});
    ++m_figures.programStarts;
    note("start");
    m_controller->start();
}

// Notes the event, then makes the one controller call that belongs to it. The result tells the
// caller whether the controller refused the input.
EventResult Driver::send(Input input)
{
    Controller& c = *m_controller;
    switch (input) {
    case Input::DoubleClickFitting: {
        // Aims at a card that fits, so that games move forward. When none fits, any slot will do,
        // and below is spared a call with zero.
        const SlotSet fitting = fittingSlots(c.state(), Side::Player);
        const int slot =
            fitting != 0 ? nthSlot(fitting, below(slotCount(fitting))) : below(kSlotCount);
        note("dblclick " + std::to_string(slot));
        return c.doubleClick(slot);
    }
    case Input::DoubleClickAny: {
        const int slot = below(kSlotCount);
        note("dblclick " + std::to_string(slot));
        return c.doubleClick(slot);
    }
    case Input::Key: {
        static constexpr int kKeys[] = {'p', 'P', kKeyEnter, kKeySpace, kKeyEsc, '0', '1', '2',
                                        '3', '4', '5',       '6',       '7',     'x', 8,   0};
        // The list mixes letters, digits and special keys, and one draw gives them equal chances.
        const int key = kKeys[below(static_cast<int>(std::size(kKeys)))];
        note("key " + std::to_string(key));
        return c.keyPress(key);
    }
    case Input::Right:
        note("click right");
        return c.clickRight();
    case Input::Left:
        note("click left");
        return c.clickLeft();
    case Input::Cancel:
        note("click cancel");
        return c.clickCancel();
    case Input::PassOk:
        note("click ok");
        return c.clickPassOk();
    case Input::MouseDownNext:
        note("mousedown next");
        return c.mouseDownNext();
    case Input::Next:
        note("click next");
        return c.clickNext();
    case Input::Stop:
        note("click stop");
        return c.clickStop();
    case Input::ScreenOk:
        note("click screenok");
        return c.clickScreenOk();
    case Input::Scroll: {
        // The + 1 makes the highest setting reachable, as below leaves out its argument.
        const int value = layout::kScreenSettingMin
                          + below(layout::kScreenSettingMax - layout::kScreenSettingMin + 1);
        note("scroll " + std::to_string(value));
        return c.scroll(value);
    }
    case Input::StatsOk:
        note("click statsok");
        return c.clickStatsOk();
    case Input::StatsClear:
        note("click clear");
        return c.clickStatsClear();
    case Input::Link:
        note("click link");
        return c.clickLink();
    case Input::Menu: {
        const MenuCommand command = pick(kMenuWeights);
        note("menu " + std::to_string(static_cast<int>(command)));
        // The other commands may deal, end or change a game, so they go straight through. These
        // two give advice, and their effect on the game is checked right here.
        if (command != MenuCommand::BestMove && command != MenuCommand::Review)
            return c.menu(command);
        // Advice only: the cards, the ends, the counts and the turn stay as they were.
        const GameState before = c.state();
        const bool timerBefore = c.model().timer.running;
        const EventResult result = c.menu(command);
        const GameState& after = c.state();
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // Compares slot by slot, as equal totals would hide one card laid and another taken
            // back.
            if (after.cards[slot].inHand() != before.cards[slot].inHand())
                fail("Best Move or the review laid or took back a card");
        }
        if (after.activeNumber != before.activeNumber || after.cardsLeft != before.cardsLeft
            || after.passCount != before.passCount || after.gameOver != before.gameOver
            || c.model().timer.running != timerBefore)
            fail("Best Move or the review changed the ends, the counts or the turn");
        return result;
    }
    case Input::CloseMain:
        note("close main");
        return c.closeMain();
    case Input::CloseInfo:
        note("close info");
        return c.closeInfo();
    case Input::CloseStats:
        note("close stats");
        return c.closeStats();
    case Input::Tick:
        note("tick");
        // The call has no result to pass on, so a tick counts as taken and doesn't add to the
        // ignored events.
        c.tick();
        return EventResult::taken();
    }
    return EventResult::taken();
}

void Driver::traceLine(const std::string& event) const
{
    if (!m_controller) {
        std::fprintf(stderr, "%llu %s\n", static_cast<unsigned long long>(m_figures.steps),
                     event.c_str());
        return;
    }
    const GameState& s = m_controller->state();
    const WindowModel& m = m_controller->model();
    std::fprintf(stderr,
                 "%llu %s | left %d/%d hand %d/%d ends %d/%d over %d pending %d timer %d tut %d "
                 "demo %d/%d held %d gaple %d pass %d main %d focus %d kb %d%s\n",
                 static_cast<unsigned long long>(m_figures.steps), event.c_str(),
                 s.cardsLeft.player, s.cardsLeft.computer, s.cardsInHand(Side::Player),
                 s.cardsInHand(Side::Computer), s.activeNumber[0], s.activeNumber[1], s.gameOver,
                 s.computerReplyPending, m.timer.running, s.tutorial.tutorialOn,
                 s.tutorial.demoComputerNext, s.tutorial.demoRunning, s.tutorial.computerTurnHeld,
                 m.gapleChoice.open, m.infoWindow.okShown, m.mainEnabled, static_cast<int>(m.focus),
                 s.keyboardSlot, m_inMessage ? " (under a message)" : "");
}

// ---- Checks -----------------------------------------------------------------------------

void Driver::checkTable() const
{
    const GameState& state = m_controller->state();
    const WindowModel& model = m_controller->model();
    for (const Side side : {Side::Player, Side::Computer}) {
        if (state.cardsLeft[side] != state.cardsInHand(side))
            fail(std::string(side == Side::Player ? "the player's" : "the computer's")
                 + " cardsLeft " + std::to_string(state.cardsLeft[side]) + " but "
                 + std::to_string(state.cardsInHand(side)) + " cards in hand");
    }

    // Every card on the table was laid once: the opening and one per step of either arm.
    const int onTable =
        kSlotCount - state.cardsInHand(Side::Player) - state.cardsInHand(Side::Computer);
    // With arms of 3 and 4 cards there must be 8 on the table, the opening card being the extra
    // one. A mismatch means a card was lost, or an arm grew without one.
    if (onTable != 1 + state.armLength[kEnd0] + state.armLength[kEnd1])
        fail(std::to_string(onTable) + " cards on the table but arms of "
             + std::to_string(state.armLength[kEnd0]) + " and "
             + std::to_string(state.armLength[kEnd1]));

    for (const int end : {kEnd0, kEnd1}) {
        const int n = state.armLength[end];
        const Card& card = state.cards[state.endCardSlot[end]];
        if (card.inHand())
            fail("the end card of end " + std::to_string(end) + " is in hand");
        // The far number is the one open for the next card. A laid end card shows its top number
        // when its place in the arm is upward, otherwise its bottom number.
        const int far = n == 0                    ? card.topNumber
                        : armPlace(end, n).upward ? card.topNumber
                                                  : card.bottomNumber;
        // An arm without cards still ends at the opening card, which is 0-0, so its top number
        // serves as the open end whichever way the arm goes.
        if (n == 0 && !(card.topNumber == 0 && card.bottomNumber == 0))
            fail("end " + std::to_string(end) + " has no card laid but its end card is not 0-0");
        if (state.activeNumber[end] != far)
            fail("end " + std::to_string(end) + " shows " + std::to_string(state.activeNumber[end])
                 + " but its end card's far number is " + std::to_string(far));
    }

    // insert reports false for a pair already in the set, which finds two laid cards drawn at the
    // same spot without comparing each pair.
    std::set<std::pair<int, int>> places;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (state.cards[slot].inHand())
            continue;
        const TwipPoint place = model.cards[slot].place;
        if (!places.insert({place.left, place.top}).second)
            fail("two laid cards share the place " + std::to_string(place.left) + ","
                 + std::to_string(place.top) + " (slot " + std::to_string(slot) + ")");
    }
}

// Looks for states from which play can't go on: a locked window that nothing unlocks, or a side to
// move with no means of moving.
void Driver::checkLiveness() const
{
    const GameState& state = m_controller->state();
    const WindowModel& model = m_controller->model();
    const bool passNotice = model.infoWindow.shown && model.infoWindow.okShown;
    const bool dialog = passNotice || model.statistics.shown;
    // Together with the next test this demands that the main window is enabled exactly when
    // neither the pass notice nor the statistics window is open.
    if (!model.mainEnabled && !dialog)
        fail("the main window refuses input with no window open that gives it back");
    if (model.mainEnabled && dialog)
        fail("the main window takes input while the pass notice or the statistics window holds it");
    if (state.gameOver || state.tutorial.tutorialOn)
        return;  // in the tutorial "NEXT >" brings every move
    // A pending computer reply needs a running timer, or an open pass notice that play is waiting
    // on.
    if (state.computerReplyPending && !model.timer.running && !passNotice)
        fail("the computer is due but its reply is not scheduled");
    // With no reply pending, no timer running and no notice open, the move is the player's.
    // Without a fitting card they should have been passed already, so the game would be stuck.
    if (!state.computerReplyPending && !model.timer.running && !passNotice
        && state.NoMatchingCard(Side::Player))
        fail("the player is to move but holds no card that fits");
}

// gameOverBefore describes the moment before the event. abandonable says that a menu entry or a
// close of the main window was taken, and clearing that Clear was taken.
void Driver::checkResults(bool gameOverBefore, bool abandonable, bool clearing)
{
    if (!m_storage.anomaly.empty())
        fail(m_storage.anomaly);
    // Works both ways: Clear has to clear exactly once, and no other input may do it.
    if (m_storage.clears != (clearing ? 1 : 0))
        fail(clearing ? "Clear did not clear the results" : "the results were cleared unasked");
    const int recorded = m_storage.wins + m_storage.losses;
    const int dealt = m_host->deals;
    const int aborts = m_host->aborts;
    const GameState& state = m_controller->state();

    if (recorded > 1 || aborts > 1)
        fail(std::to_string(recorded) + " results and " + std::to_string(aborts)
             + " abort notices in one step");
    // The abort notice decides which case applies, because an abandoned game and one played to its
    // end may both record a single loss.
    if (aborts == 1) {
        // New Game, Exit or closing the window left a running game: one loss.
        if (!abandonable || gameOverBefore)
            fail("the abort notice came for a game that was not running");
        // recorded is at most 1 by now, so one loss also rules out a win.
        if (m_storage.losses != 1)
            fail("an abandoned game was not recorded as one loss");
        ++m_figures.gamesAbandoned;
    } else if (recorded == 1) {
        // Otherwise a result is the end of the game this step played out.
        if (gameOverBefore || !state.gameOver || dealt != 0)
            fail("a result was recorded for a game that neither ended nor was abandoned");
        // The side the storage saw gain a point must be the side the game's outcome names.
        if ((m_storage.wins == 1) != playerWon(state.outcome))
            fail("the result recorded does not match the game's end \""
                 + m_controller->model().endLabels.result + "\"");
        const bool deadlock =
            state.outcome == Outcome::DeadlockWon || state.outcome == Outcome::DeadlockLost;
        if (deadlock != m_controller->model().endLabels.deadlockShown)
            fail("the game's outcome and its deadlock line disagree");
        ++m_figures.gamesEnded;
    } else if (!gameOverBefore && state.gameOver && dealt == 0) {
        // Reached when nothing was recorded and no abort notice came, yet the game went from
        // running to over without a new deal.
        fail("a game ended without recording a result");
    }
    m_resultsThisGame += recorded;
    if (m_resultsThisGame > 1)
        fail("one game recorded two results");

    // A new deal closes the game before it: dropped when it was running and nothing recorded.
    if (dealt > 0) {
        // An abandoned game has recorded its loss and was counted above, so it isn't counted again
        // as dropped.
        if (!gameOverBefore && recorded == 0)
            ++m_figures.gamesDropped;
        m_figures.deals += static_cast<std::uint64_t>(dealt);
        m_resultsThisGame = 0;
    }
    // Zeroed last, after the figures have taken their share, so the next step starts clean. resets
    // stays, as it is added up when the host goes.
    m_storage.wins = m_storage.losses = m_storage.clears = 0;
    m_host->deals = 0;
    m_host->aborts = 0;
}

void Driver::step()
{
    // Everything compared later is read before the input is sent, since the call changes the
    // controller's state and model in place.
    const GameState before = m_controller->state();
    const bool gameOverBefore = before.gameOver;
    const bool tutorialBefore = before.tutorial.tutorialOn;
    const bool passBefore = m_controller->model().infoWindow.okShown;
    const bool gapleBefore = m_controller->model().gapleChoice.open;

    const bool mainEnabledBefore = m_controller->model().mainEnabled;

    const Input input = pick(kWeights);
    const EventResult result = send(input);
    if (result.ignored)
        ++m_figures.ignored;
    if (input == Input::CloseMain && !mainEnabledBefore && !result.ignored)
        fail("the main window was closed while it refused input");
    // This allows an abort notice but doesn't demand one: many menu entries leave the game
    // running.
    const bool abandons = !result.ignored && (input == Input::Menu || input == Input::CloseMain);

    // Saved here because checkResults sets the host's counter to zero, and the quit checks below
    // still need it.
    const int aborts = m_host->aborts;
    checkResults(gameOverBefore, abandons, input == Input::StatsClear && !result.ignored);
    checkTable();
    checkLiveness();

    const WindowModel& model = m_controller->model();
    // This and the next tests count a change from off to on, so a notice that stays open over many
    // steps is counted once.
    if (!passBefore && model.infoWindow.okShown)
        ++m_figures.passNotices;
    if (!gapleBefore && model.gapleChoice.open)
        ++m_figures.gapleChoices;
    if (!tutorialBefore && m_controller->state().tutorial.tutorialOn)
        ++m_figures.tutorialGames;
    if (!gameOverBefore && m_controller->state().gameOver && model.endLabels.deadlockShown)
        ++m_figures.deadlocks;

    // Handled after the checks, so the final event of a program is judged against the controller
    // that received it.
    if (m_host->quitRequested) {
        // Leaving a running game needs the abort notice; checkResults has already tied that notice
        // to one recorded loss.
        if (!gameOverBefore && aborts == 0)
            fail("the program ended during a game without recording it");
        if (aborts == 1 && m_controller->state().outcome != Outcome::Abandoned)
            fail("the program ended an abandoned game without calling it abandoned");
        startProgram();
        // Deals made while starting are added here and then zeroed. Left in the counter, they
        // would make the next checkResults count a running game as dropped.
        m_figures.deals += static_cast<std::uint64_t>(m_host->deals);
        m_host->deals = 0;
        m_resultsThisGame = 0;
        checkTable();
        checkLiveness();
    }
}

DriveOutcome Driver::run(std::uint64_t steps, std::atomic<std::uint64_t>* progress)
{
    DriveOutcome outcome;
    try {
        // Inside the try block, so a rule broken during the very first start is reported too, as
        // step 0.
        startProgram();
        m_figures.deals = static_cast<std::uint64_t>(m_host->deals);
        m_host->deals = 0;
        checkTable();
        checkLiveness();
        for (std::uint64_t i = 0; i < steps; ++i) {
            // Set before the step runs, so that a failure and the trace name the step under way,
            // counted from 1.
            m_figures.steps = i + 1;
            // Relaxed order is enough, as the number stands alone and no other data is handed over
            // with it.
            if (progress)
                progress->store(i + 1, std::memory_order_relaxed);
            step();
        }
    } catch (const Broken& broken) {
        outcome.ok = false;
        outcome.failure = broken.what();
    } catch (const std::exception& thrown) {
        outcome.ok = false;
        outcome.failure = std::string("an exception escaped: ") + thrown.what();
    }
    // The seed and step lead the text because running the same seed again for that many steps
    // repeats the failure.
    if (!outcome.ok)
        outcome.failure = "seed " + std::to_string(m_seed) + ", step "
                          + std::to_string(m_figures.steps) + ": " + outcome.failure;
    outcome.trail.assign(m_trail.begin(), m_trail.end());
    // Adds the resets of the last host; those of earlier hosts were added by startProgram when it
    // replaced them.
    if (m_host)
        m_figures.countResets += static_cast<std::uint64_t>(m_host->resets);
    outcome.figures = m_figures;
    return outcome;
}

}  // namespace

// The driver lives for this one call, so runs share no state apart from the progress counter the
// caller passes in.
DriveOutcome drive(std::uint64_t seed, std::uint64_t steps, bool trace,
                   std::atomic<std::uint64_t>* progress)
{
    Driver driver(seed, trace);
    return driver.run(steps, progress);
}

}  // namespace tilvora::sim
