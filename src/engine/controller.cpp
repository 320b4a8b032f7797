/*
 * Takes each outside event, decides whether it may act now, and either runs the matching rule of
 * the game or returns the reason for refusing. The common tests in guard come first, then the test
 * of the control itself, and only then the rule; both read the window model and game state that
 * the rules keep. A second group of methods gives out positions to search ahead and hands the
 * results back to the game. Once leave has set m_exiting, events are refused and no more positions
 * are given out.
 */
#include "engine/controller.h"

#include "solver/game_position.h"

#include <cassert>

namespace tilvora {

namespace {

constexpr const char* kRefusesInput = "the main window refuses input";
constexpr const char* kButtonHidden = "the button is hidden";
constexpr const char* kStatisticsClosed = "the statistics window is not open";
constexpr const char* kInfoClosed = "the information window is not open";
constexpr const char* kMessageOpen = "a message box is open";

}  // namespace

// m_game is initialised from *m_ownGame, so m_ownGame must be declared first in the class: members
// are initialised in declaration order, whatever the order written here.
Controller::Controller(Host& host, Storage& storage, Random& random, ScreenMetrics screen,
                       AppInfo app)
    : m_ownGame(std::make_unique<Game>(host, storage, random, screen, std::move(app))),
      m_game(*m_ownGame)
{
}

// The game belongs to the caller, who must keep it alive as long as this controller is used.
Controller::Controller(Game& game) : m_game(game) {}

double Controller::screenFactor() const
{
    // The qualification is needed: inside the class the bare name finds this member, which takes
    // no arguments, and not the free function.
    return tilvora::screenFactor(m_game.model().screenSetting, m_game.screen());
}

std::optional<SolverPosition> Controller::positionToPonder() const
{
    const GameState& state = m_game.state();
    const WindowModel& model = m_game.model();
    if (m_exiting || model.computerLevel != ComputerLevel::Level3 || state.gameOver)
        return std::nullopt;
    // A running timer brings the computer's turn; a computer that must pass leaves the player
    // to move in the same position.
    const bool computerNext = model.timer.running && !state.NoMatchingCard(Side::Computer);
    // With the player to move, ponder goes on to search the position after each of the player's
    // legal moves; with the computer to move, it searches this one position.
    const SolverPosition position =
        solverPosition(state, computerNext ? Side::Computer : Side::Player);
    if (isOver(position))
        return std::nullopt;
    return position;
}

// A move for a position that never arises is simply not matched, because the lookup compares whole
// positions.
void Controller::takeMovesFoundAhead(std::vector<MoveFoundAhead> moves)
{
    m_game.bestPlay().takeFoundAhead(std::move(moves));
}

bool Controller::hasMoveFoundAhead(const SolverPosition& position) const
{
    return m_game.bestPlay().foundAhead(position).has_value();
}

std::optional<SolverPosition> Controller::positionToAdvise() const
{
    if (m_exiting)
        return std::nullopt;
    return m_game.bestPlayAdvice().positionToAdvise();
}

std::optional<MoveLog> Controller::gameToReview() const
{
    if (m_exiting)
        return std::nullopt;
    return m_game.bestPlayAdvice().gameToReview();
}

void Controller::takeBestMoveFoundAhead(BestMoveFoundAhead found)
{
    m_game.bestPlayAdvice().takeBestMoveFoundAhead(std::move(found));
}

void Controller::takeReviewFoundAhead(ReviewFoundAhead found)
{
    m_game.bestPlayAdvice().takeReviewFoundAhead(std::move(found));
}

bool Controller::searchesNow(MenuCommand command) const
{
    // The same guard as in menu, so an entry that would be refused does not count as searching.
    if (guard(true).ignored)
        return false;
    switch (command) {
    case MenuCommand::BestMove:
        return positionToAdvise().has_value();
    case MenuCommand::Review:
        return gameToReview().has_value();
    default:
        return false;  // no other entry searches
    }
}

// The order decides which reason is given: with a message open and the main window disabled, the
// message is named. Passing false for mainWindowEvent lets the event through while the main window
// is disabled, as the other windows and the turn timer need.
EventResult Controller::guard(bool mainWindowEvent) const
{
    if (m_exiting)
        return EventResult::ignoredBecause("the program is ending");
    if (m_game.effects().messageOpen())
        return EventResult::ignoredBecause(kMessageOpen);
    if (mainWindowEvent && !m_game.model().mainEnabled)
        return EventResult::ignoredBecause(kRefusesInput);
    return EventResult::taken();
}

// The guard comes before the control's own test, so a hidden button clicked under a message
// reports the message. The caller works out `shown` before the guard has run, so that expression
// must only read the state; changes belong in `step`, which runs only when both tests pass.
template <typename Step>
EventResult Controller::deliver(bool mainWindowEvent, bool shown, const char* whyNotShown,
                                Step&& step)
{
    if (auto refused = guard(mainWindowEvent); refused.ignored)
        return refused;
    if (!shown)
        return EventResult::ignoredBecause(whyNotShown);
    step();
    return EventResult::taken();
}

void Controller::start()
{
    m_game.deal().Form_Load();
}

EventResult Controller::doubleClick(int slot)
{
    assert(slot >= 0 && slot < kSlotCount);
    if (auto refused = guard(true); refused.ignored)
        return refused;
    // Passing the guard does not settle the matter: the rule's own result is returned, and it can
    // still be a refusal.
    return m_game.playerMove().k_DblClick(slot);
}

EventResult Controller::keyPress(int key)
{
    if (auto refused = guard(true); refused.ignored)
        return refused;
    const WindowModel& model = m_game.model();
    PlayerMove& move = m_game.playerMove();
    const bool pressesButton = key == kKeyEnter || key == kKeySpace;
    // The focus decides what a key means. Enter on Mulai becomes mulai_Click, while any other key
    // except Space goes to mulai_KeyPress with its code.
    switch (model.focus) {
    case Focus::Mulai:
        if (!model.discardShown)
            return EventResult::ignoredBecause("no game is in progress");
        // As with the double-click: a card laid from the keyboard mid-demonstration would be
        // laid a second time when the demonstration lays it.
        if (m_game.state().tutorial.tutorialOn)
            return EventResult::ignoredBecause("the tutorial lays the player's cards");
        return pressesButton ? move.mulai_Click() : move.mulai_KeyPress(key);
    case Focus::Hilang:
        if (!pressesButton)  // the key catcher has no click of its own
            move.hilang_KeyPress(key);
        // Enter and Space count as taken here although they do nothing.
        return EventResult::taken();
    case Focus::CmdHow:
        if (!m_game.state().tutorial.tutorialOn)
            return EventResult::ignoredBecause(kButtonHidden);
        // Other keys are taken without effect; Enter and Space advance the tutorial just as
        // clickNext does.
        if (pressesButton)
            m_game.tutorial().NextStep();
        return EventResult::taken();
    case Focus::None:
        break;
    }
    return EventResult::ignoredBecause("nothing holds the keyboard focus");
}

// The right, left and cancel buttons share one condition, gapleChoice.open, so they are accepted
// or refused together.
EventResult Controller::clickRight()
{
    return deliver(true, m_game.model().gapleChoice.open, kButtonHidden,
                   [this] { m_game.playerMove().kanan_Click(); });
}

EventResult Controller::clickLeft()
{
    return deliver(true, m_game.model().gapleChoice.open, kButtonHidden,
                   [this] { m_game.playerMove().kiri_Click(); });
}

EventResult Controller::clickCancel()
{
    return deliver(true, m_game.model().gapleChoice.open, kButtonHidden,
                   [this] { m_game.playerMove().canc_Click(); });
}

EventResult Controller::clickPassOk()
{
    const InfoWindowView& window = m_game.model().infoWindow;
    // Not a main-window event: the pass notice holds the main window disabled, and the stricter
    // guard would refuse the very click that ends it. okShown is tested too, because the same
    // window also appears without the button.
    return deliver(false, window.shown && window.okShown, kButtonHidden,
                   [this] { m_game.turns().ctrcom_Click(); });
}

// Pressing the mouse and completing the click are separate events with separate rules; this one
// does not advance the tutorial by itself.
EventResult Controller::mouseDownNext()
{
    return deliver(true, m_game.state().tutorial.tutorialOn, kButtonHidden,
                   [this] { m_game.tutorial().cmdHow_MouseDown(); });
}

EventResult Controller::clickNext()
{
    return deliver(true, m_game.state().tutorial.tutorialOn, kButtonHidden,
                   [this] { m_game.tutorial().NextStep(); });
}

EventResult Controller::clickStop()
{
    return deliver(true, m_game.state().tutorial.tutorialOn, kButtonHidden,
                   [this] { m_game.tutorial().StopTutorial(); });
}

EventResult Controller::clickScreenOk()
{
    return deliver(true, m_game.model().screenPanelOpen, kButtonHidden,
                   [this] { m_game.screenPanelRules().CloseScreenPanel(); });
}

EventResult Controller::scroll(int value)
{
    // The range is checked only where asserts are compiled in, so the caller must keep the value
    // within both limits, which are themselves allowed.
    assert(value >= layout::kScreenSettingMin && value <= layout::kScreenSettingMax);
    return deliver(true, m_game.model().screenPanelOpen, "the scroll bar is hidden",
                   [this, value] { m_game.screenPanelRules().scrctrl_Change(value); });
}

EventResult Controller::clickStatsOk()
{
    // The statistics window keeps the main window from taking input while it is open, so its own
    // buttons must pass the guard without that test.
    return deliver(false, m_game.model().statistics.shown, kStatisticsClosed,
                   [this] { m_game.statisticsRules().tutuprec_Click(); });
}

EventResult Controller::clickStatsClear()
{
    return deliver(false, m_game.model().statistics.shown, kStatisticsClosed,
                   [this] { m_game.statisticsRules().hapusrec_Click(); });
}

EventResult Controller::closeStats()
{
    // Closing by the frame gives input back as OK does.
    return deliver(false, m_game.model().statistics.shown, kStatisticsClosed,
                   [this] { m_game.statisticsRules().tutuprec_Click(); });
}

EventResult Controller::closeReview()
{
    // The review can be closed even while the main window refuses input; an open message still
    // blocks it.
    return deliver(false, m_game.model().review.shown, "the review window is closed",
                   [this] { m_game.bestPlayAdvice().closeReview(); });
}

EventResult Controller::clickLink()
{
    // Any shown information window will do, with or without its OK button. The Homepage menu entry
    // reaches the same rule, but only while the main window takes input.
    return deliver(false, m_game.model().infoWindow.shown, kInfoClosed,
                   [this] { m_game.infoWindowRules().OpenHomePage(); });
}

EventResult Controller::closeInfo()
{
    // Unlike clickPassOk, this tests only that the window is shown, since a window without an OK
    // button can be closed by its frame too.
    return deliver(false, m_game.model().infoWindow.shown, kInfoClosed, [this] {
        if (m_game.model().infoWindow.okShown)
            m_game.turns().ctrcom_Click();  // a pass notice closed by its frame acts as its OK
        else
            m_game.infoWindowRules().closeInfo();
    });
}

EventResult Controller::menu(MenuCommand command)
{
    if (auto refused = guard(true); refused.ignored)
        return refused;

    // The guard covers the whole menu; these flags then disable single entries. Each flag is
    // tested before its entry changes anything, so a refused entry leaves the game and the levels
    // as they were. Entries without a flag here depend on the guard alone.
    const MenuView& menus = m_game.model().menus;
    const auto disabled = [] { return EventResult::ignoredBecause("the menu entry is disabled"); };
    switch (command) {
    case MenuCommand::PlayerLevel1:
    case MenuCommand::PlayerLevel2:
        if (!menus.file)
            return disabled();
        // The level is set before the restart, so that the new deal is already played at it.
        m_game.levelMenus().setPlayerLevel(
            command == MenuCommand::PlayerLevel1 ? PlayerLevel::Level1 : PlayerLevel::Level2);
        m_game.deal().restart();  // a level change drops the game without recording it
        break;
    case MenuCommand::ComputerLevel1:
    case MenuCommand::ComputerLevel2:
    case MenuCommand::ComputerLevel3:
        if (!menus.file)
            return disabled();
        m_game.levelMenus().setComputerLevel(
            command == MenuCommand::ComputerLevel1   ? ComputerLevel::Level1
            : command == MenuCommand::ComputerLevel2 ? ComputerLevel::Level2
                                                     : ComputerLevel::Level3);
        m_game.deal().restart();
        break;
    case MenuCommand::NewGame:  // rg_Click
        if (!menus.file)
            return disabled();
        // This must come while the old game still stands, since restart replaces it. The level
        // changes above leave this step out.
        m_game.ending().abandonRunningGame();
        m_game.deal().restart();
        break;
    case MenuCommand::Statistics:
        if (!menus.file)
            return disabled();
        m_game.statisticsRules().stat_Click();
        break;
    case MenuCommand::Exit:  // exit_Click
        if (!menus.file)
            return disabled();
        leave();
        break;
    case MenuCommand::About:
        m_game.infoWindowRules().ShowAbout();
        break;
    case MenuCommand::Tips:
        m_game.infoWindowRules().ShowTips();
        break;
    case MenuCommand::Homepage:
        m_game.infoWindowRules().OpenHomePage();
        break;
    case MenuCommand::HelpScreen:
        if (!menus.helpscr)
            return disabled();
        m_game.screenPanelRules().OpenScreenPanel();
        break;
    case MenuCommand::Screen:
        if (!menus.scr)
            return disabled();
        m_game.screenPanelRules().OpenScreenPanel();
        break;
    case MenuCommand::HowTo:
        if (!menus.how)
            return disabled();
        m_game.tutorial().StartTutorial();
        break;
    case MenuCommand::BestMove:
        // Neither this entry nor Review has a flag to test here; searchesNow tells beforehand
        // whether choosing one of them would start a search.
        m_game.bestPlayAdvice().showBestMove();
        break;
    case MenuCommand::Review:
        m_game.bestPlayAdvice().showReview();
        break;
    }
    return EventResult::taken();
}

void Controller::leave()
{
    m_game.ending().abandonRunningGame();
    // Set before quit, so that a closeMain arriving as a result of it returns at once and does not
    // abandon the game a second time.
    m_exiting = true;
    m_game.effects().quit();
}

EventResult Controller::closeMain()  // Form_Unload
{
    if (m_exiting)
        return EventResult::taken();  // Exit has run the closing step already
    // Refused like any other input while a message, the pass notice or the statistics window
    // holds the main window: it would abandon the game from under them.
    if (auto refused = guard(true); refused.ignored)
        return refused;
    leave();
    return EventResult::taken();
}

EventResult Controller::tick()
{
    // Held back while a message is open: no rule may run under it.
    if (auto refused = guard(false); refused.ignored)
        return refused;
    // A tick that arrives after the timer was stopped is dropped here, so jam_Timer runs only
    // while the model says the timer is running.
    if (!m_game.model().timer.running)
        return EventResult::ignoredBecause("the turn timer is not running");
    m_game.turns().jam_Timer();
    return EventResult::taken();
}

}  // namespace tilvora
