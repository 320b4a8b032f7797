/*
 * Draws the table as plain text: the levels, the computer's hand, the laid cards, the player's
 * hand, and then lines for the banner, the end result and open panels or windows. nextStep closes
 * the text with the input expected next. Everything is read from the game state and the window
 * model, and a covered card is printed without its numbers.
 */
#include "cli/table_text.h"

#include "model/texts.h"

#include <sstream>

namespace tilvora::cli {

namespace {

// A menu caption as words: without its access key's mark.
std::string withoutAccessKey(std::string_view caption)
{
    // Each '&' goes, wherever it stands: "&File" gives "File".
    std::string words;
    for (const char c : caption) {
        if (c != '&')
            words += c;
    }
    return words;
}

// A 6 over a 3 gives "6-3", or "6*-3" when the top number is red; a covered card shows no number
// at all.
std::string cardFace(const Card& card, const CardView& view)
{
    if (card.coverShown)
        return "##";
    // A number on red is the keyboard selection or a tutorial mark.
    std::string face = std::to_string(card.topNumber);
    if (view.topColour == Colour::Red)
        face += '*';
    face += '-';
    face += std::to_string(card.bottomNumber);
    if (view.bottomColour == Colour::Red)
        face += '*';
    return face;
}

void writeHand(std::ostringstream& out, const Controller& controller, Side side)
{
    const GameState& state = controller.state();
    const SlotRange range = slotsOf(side);
    out << "  "
        << (side == Side::Player ? texts::tr(texts::kYourCards) : texts::tr(texts::kComputersCards))
        << ": " << texts::tr(texts::kRestOfCard) << ' ' << state.cardsLeft[side] << ", "
        << texts::tr(texts::kNoOfPass) << ' ' << state.passCount[side] << "\n   ";
    bool any = false;
    // range.last is included. The number before the colon is the slot itself, not a position in
    // the hand, so the numbers have gaps where cards were laid.
    for (int slot = range.first; slot <= range.last; ++slot) {
        if (!state.cards[slot].inHand())
            continue;
        out << ' ' << slot << ':' << cardFace(state.cards[slot], controller.model().cards[slot]);
        any = true;
    }
    out << (any ? "\n" : " (none)\n");
}

// The first match wins, so the order is the priority: a finished game hides everything else, and
// an open pass notice or Gaple choice is named even while the timer runs.
std::string nextStep(const Controller& controller)
{
    const GameState& state = controller.state();
    const WindowModel& model = controller.model();
    if (state.gameOver)
        return "the game is over (menu newgame deals again)";
    if (model.infoWindow.shown && model.infoWindow.okShown)
        return "you pass (click ok)";
    if (model.gapleChoice.open)
        return "Gaple choice: click left (" + model.gapleChoice.leftCaption + "), click right ("
               + model.gapleChoice.rightCaption + ") or click cancel";
    if (model.timer.running)
        return "the turn timer runs, every " + std::to_string(model.timer.interval) + " ms (tick)";
    return "your move (dblclick S, or key p and key enter)";
}

}  // namespace

std::string tableText(const Controller& controller)
{
    const GameState& state = controller.state();
    const WindowModel& model = controller.model();
    std::ostringstream out;

    out << "  " << withoutAccessKey(texts::tr(texts::kMenuPlayerLevel)) << ' '
        << levelNumber(model.playerLevel) << ", "
        << withoutAccessKey(texts::tr(texts::kMenuComputerLevel)) << ' '
        << levelNumber(model.computerLevel) << "\n";
    writeHand(out, controller, Side::Computer);

    out << "  Table: active numbers " << state.activeNumber[kEnd0] << " ("
        << texts::tr(texts::kRightTop) << ") and " << state.activeNumber[kEnd1] << " ("
        << texts::tr(texts::kLeftBottom) << ")\n   ";
    bool any = false;
    // Cards are listed in the model's stacking order, and the marks tell which of them are the
    // ends. A slot stored for both ends gets both marks, as in 6-6(R)(L).
    for (const int slot : model.stacking) {
        if (state.cards[slot].inHand() || !model.cards[slot].shown)
            continue;
        out << ' ' << cardFace(state.cards[slot], model.cards[slot]);
        if (slot == state.endCardSlot[kEnd0])
            out << "(R)";
        if (slot == state.endCardSlot[kEnd1])
            out << "(L)";
        any = true;
    }
    out << (any ? "\n" : " (empty)\n");

    writeHand(out, controller, Side::Player);

    if (model.bannerShown)
        out << "  Banner: " << state.statusText << "\n";
    if (model.endLabels.shown) {
        out << "  " << texts::tr(texts::kYouHave) << ' ' << state.handSum.player << "  "
            << texts::tr(texts::kComputerHas) << ' ' << state.handSum.computer;
        if (model.endLabels.deadlockShown)
            out << "  " << texts::tr(texts::kDeadlock);
        if (!model.endLabels.result.empty())
            out << "  " << model.endLabels.result;
        out << "\n";
    }
    if (state.tutorial.tutorialOn)
        out << "  The tutorial is on (click next, click stop)\n";
    if (model.screenPanelOpen)
        out << "  The screen option panel is open at " << model.screenSetting
            << " (scroll V, click screen-ok)\n";
    if (model.statistics.shown)
        out << "  " << texts::tr(texts::kStatisticsTitle) << ": wins " << model.statistics.wins
            << " (" << model.statistics.pwins << "), loses " << model.statistics.loses << " ("
            << model.statistics.ploses << ") (click stats-ok)\n";
    // With its OK shown the information window is the pass notice, which is left to nextStep.
    if (model.infoWindow.shown && !model.infoWindow.okShown)
        out << "  " << model.infoWindow.title << " is open (close info)\n";
    if (model.review.shown) {
        out << "  " << texts::tr(texts::kReviewTitle) << " (close review):\n";
        for (const std::string& line : model.review.lines)
            out << "    " << line << "\n";
    }
    // This line is written whatever is open, so the text is never empty and always ends in a line
    // feed; Session::execute removes that feed before printing.
    out << "  Next: " << nextStep(controller) << "\n";
    return out.str();
}

}  // namespace tilvora::cli
