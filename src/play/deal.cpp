/*
 * Starts a game: resets the state and the window, shuffles the 28 cards over the slots and lays
 * the 0-0 card for whichever side holds it. Control runs from restart through Form_Load, which
 * loads the settings, to Awal, which deals, and on to discard00, which gives the player the turn
 * or leaves the computer's reply pending. All of them work on the shared m_state and m_model, and
 * their order matters: every slot must have its card before discard00 searches for 0-0.
 */
#include "play/deal.h"

#include "model/layout.h"
#include "model/tips.h"
#include "table/placement.h"

#include <chrono>
#include <numeric>
#include <utility>

namespace tilvora {

double clockSeedValue(int year, int minute, int second)
{
    const int divisor = second + minute;
    // On the full hour, minute and second both 0, the year itself is the seed, which avoids a
    // division by zero. Otherwise 2024 at minute 30, second 10 gives 2024 / 40 = 50.6.
    return divisor == 0 ? static_cast<double>(year) : static_cast<double>(year) / divisor;
}

double clockSeedValue(const std::tm& now)
{
    return clockSeedValue(now.tm_year + 1900, now.tm_min, now.tm_sec);
}

std::array<int, kSlotCount> shuffledSlots(Random& random)
{
    std::array<int, kSlotCount> order{};
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < kSlotCount; ++i) {
        const int r = kSlotCount - 1 - i;
        // With next() in [0, 1), j falls in 0..r-1: for r = 27 a draw of 0.5 gives 13. The last
        // pass has r = 0 and swaps entry 0 with itself.
        const int j = static_cast<int>(random.next() * r);
        std::swap(order[r], order[j]);
    }
    return order;
}

namespace {

std::tm localNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

Deal::Deal(GameState& state, WindowModel& model, Effects& effects, SettingsKeeper& settings,
           Random& random, const ScreenMetrics& screen, Turns& turns)
    : Subsystem(state, model, effects),
      m_settings(settings),
      m_random(random),
      m_screen(screen),
      m_turns(turns)
{
}

void Deal::restart()
{
    // Set before the deal, so that Awal treats it as a later one and keeps the hands hidden until
    // the message is answered.
    m_state.firstDealDone = true;
    Form_Load();
}

void Deal::Form_Load()
{
    m_state.gameOver = false;
    m_model.discardShown = true;
    for (CardView& card : m_model.cards)
        card.shown = false;

    // Loaded before Awal, which takes the scale from screenSetting and the covers from
    // playerLevel.
    const Settings settings =
        m_settings.load({m_model.playerLevel, m_model.computerLevel, m_model.screenSetting});
    m_model.playerLevel = settings.playerLevel;
    m_model.computerLevel = settings.computerLevel;
    m_model.screenSetting = settings.screenSetting;

    Awal();
}

void Deal::Awal()
{
    stopTimer();
    // Must come before the shuffle draws its numbers; without a clock seed the generator simply
    // goes on from where it stands.
    if (m_random.takesClockSeed())
        m_random.reseed(clockSeedValue(localNow()));

    m_model.endLabels = EndLabelsView{};
    // The outcome still tells how the game before this deal ended.
    if (m_state.outcome != Outcome::None && m_state.outcome != Outcome::Abandoned)
        m_state.lastEndedGame = m_state.moveLog;
    // Cleared only after the copy above, which needs both the old log and the old outcome.
    m_state.moveLog = MoveLog{};
    m_state.outcome = Outcome::None;
    m_state.handSum = {};
    m_state.armLength = {0, 0};
    m_state.cardsLeft = {kHandSize, kHandSize};
    m_state.passCount = {};
    m_model.connectors = {layout::kConnectorParking[0], layout::kConnectorParking[1]};
    m_state.computerReplyPending = false;
    m_model.gapleChoice = GapleChoiceView{};
    if (m_model.infoWindow.okShown)
        m_turns.closePassNotice();  // its OK belongs to the game being dropped
    if (m_model.focus == Focus::Hilang)
        m_model.focus = Focus::Mulai;
    // Refills the vector without resizing it, so it must already hold its 28 entries.
    std::iota(m_model.stacking.begin(), m_model.stacking.end(), 0);

    const std::array<int, kSlotCount> slotOf = shuffledSlots(m_random);
    int n = 0;
    // Bottom starts at top, so each pair comes once with the smaller number on top: 7 + 6 + ... +
    // 1 = 28 cards, exactly one per slot.
    for (int top = 0; top <= 6; ++top) {
        for (int bottom = top; bottom <= 6; ++bottom) {
            const int slot = slotOf[n++];
            m_state.cards[slot].topNumber = top;
            m_state.cards[slot].bottomNumber = bottom;
            m_model.cards[slot].place = layout::handPlace(slot);
        }
    }

    // The first deal scales the whole window; later ones keep the factor in force. Scaling
    // shows every card panel again, so the first deal's hands lie under its message while a
    // later deal's stay hidden until the message is answered.
    setScaleFactor(m_model, screenFactor(m_model.screenSetting, m_screen));
    if (!m_state.firstDealDone) {
        for (CardView& card : m_model.cards)
            card.shown = true;
    }

    for (int slot = 0; slot < kSlotCount; ++slot) {
        m_state.cards[slot].cardState = CardState::InHand;
        m_model.cards[slot].topColour = Colour::Green;
        m_model.cards[slot].bottomColour = Colour::Green;
    }
    m_state.keyboardSlot = kSelectionAfterPass;

    const bool covered = m_model.playerLevel == PlayerLevel::Level2;
    for (int slot = kComputerSlots.first; slot <= kComputerSlots.last; ++slot)
        m_state.cards[slot].coverShown = covered;

    showMessage(MessageId::Starting);

    for (CardView& card : m_model.cards)
        card.shown = true;

    discard00();

    // discard00 leaves this true when 0-0 came from the player's hand; for the computer's card it
    // is cleared before playerPassCheck runs.
    if (m_state.cardWasLaid)
        startTimer(layout::kTurnInterval);
}

void Deal::discard00()
{
    TutorialState& tutorial = m_state.tutorial;
    tutorial.openingJustLaid = true;
    m_state.tipText = tips::openingTip();

    int slot = 0;
    // The search has no bound of its own: it ends because Awal has dealt 0-0 to one of the slots.
    while (!(m_state.cards[slot].topNumber == 0 && m_state.cards[slot].bottomNumber == 0))
        ++slot;
    m_state.currentSlot = slot;
    m_state.activeNumber = {m_state.cards[slot].topNumber, m_state.cards[slot].bottomNumber};

    // Kept before the place is overwritten, since the glide needs both the start and the target.
    const TwipPoint from = m_model.cards[slot].place;
    const TwipPoint opening = layout::tablePlace(layout::kOpeningColumn, layout::kOpeningPosition);
    m_model.cards[slot].place = opening;
    hintCardGlide(m_state, m_effects, slot, from, opening);

    // A single card on the table is both ends of the line at once.
    m_state.endCardSlot = {slot, slot};
    m_model.cards[slot].topColour = Colour::Green;
    m_model.cards[slot].bottomColour = Colour::Green;
    m_state.cards[slot].cardState = CardState::OnTable;
    // Started once 0-0 is marked OnTable, so the log is handed the cards as they stand after the
    // opening.
    m_state.moveLog.start(m_state.cards);
    m_state.cardWasLaid = true;
    m_state.cards[slot].coverShown = false;

    m_model.focus = Focus::Mulai;

    if (ownerOf(slot) == Side::Computer) {
        // Only the side that held 0-0 goes down to 13; the other keeps the 14 set in Awal.
        m_state.cardsLeft.computer = kHandSize - 1;
        m_state.cardWasLaid = false;
        tips::GeneralTip(m_state.tipText, m_state.activeNumber[kEnd0], m_state.activeNumber[kEnd1]);
        showBanner(Banner::YourTurn);
        m_turns.playerPassCheck();
    } else {
        m_state.cardsLeft.player = kHandSize - 1;
        m_state.cardWasLaid = true;
        tutorial.computerTurnHeld = false;
        tutorial.demoComputerNext = false;
        showBanner(Banner::ComputersTurn, false);  // even in the tutorial: no ". Click Next"
        tips::appendComputerResponds(m_state.tipText);
        m_state.computerReplyPending = true;
    }

    // Set last, so that it replaces the kSelectionAfterPass from Awal and whatever playerPassCheck
    // may have left.
    m_state.keyboardSlot = kNoSelection;

    if (tutorial.tutorialFresh)
        startTimer(layout::kTurnInterval);
}

}  // namespace tilvora
