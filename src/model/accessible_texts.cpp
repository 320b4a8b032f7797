/*
 * Words the main window for a screen reader, reading the game state and the window's view and
 * changing neither. Numbers become strings, and spoken translates a text and fills them in.
 * cardName combines cardKind with selectedSlot, while announcement tries the end of the game
 * first, then the computer's last move, then the bare status text.
 */
#include "model/accessible_texts.h"

#include "model/texts.h"

namespace tilvora::access {

namespace {

std::string number(int value)
{
    return std::to_string(value);
}

// The values may be views into the caller's temporary strings. Those live until the calling
// expression ends, and the result is a string of its own, so nothing returned points into them.
std::string spoken(std::string_view id, std::initializer_list<std::string_view> values)
{
    return texts::formatted(texts::tr(id), values);
}

}  // namespace

CardKind cardKind(const GameState& state, int slot)
{
    const Card& card = state.cards[static_cast<std::size_t>(slot)];
    // Being in hand is tested first, so a laid card is a table card whoever held it. The cover
    // matters only for the computer's cards.
    if (!card.inHand())
        return CardKind::TableCard;
    if (ownerOf(slot) == Side::Player)
        return CardKind::YourCard;
    return card.coverShown ? CardKind::CoveredCard : CardKind::ComputersCard;
}

int selectedSlot(const GameState& state, const WindowModel& model)
{
    // keyboardSlot keeps its value after a pass and a deal with nothing painted: the red
    // numbers are what the player sees as the selection.
    const int slot = state.keyboardSlot;
    // The range is checked before the slot is used as an index, since a negative value cast to
    // std::size_t would become huge.
    if (slot < kPlayerSlots.first || slot > kPlayerSlots.last)
        return -1;
    const CardView& view = model.cards[static_cast<std::size_t>(slot)];
    // Both halves must be red: a card with one red half, as the tutorial marks its demonstrated
    // card, is not a selection.
    const bool red = view.topColour == Colour::Red && view.bottomColour == Colour::Red;
    return red && state.cards[static_cast<std::size_t>(slot)].inHand() ? slot : -1;
}

std::string cardName(const GameState& state, const WindowModel& model, int slot)
{
    const Card& card = state.cards[static_cast<std::size_t>(slot)];
    const std::string top = number(card.topNumber);
    const std::string bottom = number(card.bottomNumber);
    switch (cardKind(state, slot)) {
    case CardKind::YourCard:
        return spoken(selectedSlot(state, model) == slot ? texts::kSpokenYourCardSelected
                                                         : texts::kSpokenYourCard,
                      {top, bottom});
    case CardKind::ComputersCard:
        return spoken(texts::kSpokenComputersCard, {top, bottom});
    case CardKind::CoveredCard:
        // A covered card is named without its numbers, so speech tells no more than the window
        // shows.
        return std::string(texts::tr(texts::kSpokenCoveredCard));
    case CardKind::TableCard:
        break;
    }
    return spoken(texts::kSpokenTableCard, {top, bottom});
}

std::string counterName(const GameState& state, int index)
{
    switch (index) {
    case 0:
        return spoken(texts::kSpokenComputersCardsLeft, {number(state.cardsLeft.computer)});
    case 1:
        return spoken(texts::kSpokenYourCardsLeft, {number(state.cardsLeft.player)});
    case 2:
        return spoken(texts::kSpokenComputersPasses, {number(state.passCount.computer)});
    // Any index other than 0, 1 or 2 gets the player's passes.
    default:
        break;
    }
    return spoken(texts::kSpokenYourPasses, {number(state.passCount.player)});
}

std::string tableName(const GameState& state)
{
    return spoken(texts::kSpokenTable,
                  {number(state.activeNumber[kEnd0]), number(state.activeNumber[kEnd1])});
}

std::string handSumName(const GameState& state, Side side)
{
    return side == Side::Player
               ? spoken(texts::kSpokenYourSum, {number(state.handSum.player)})
               : spoken(texts::kSpokenComputersSum, {number(state.handSum.computer)});
}

std::string gapleKeys(const GameState& state)
{
    // The buttons in the order they stand: "Right/Top" above with end 1's number, as the
    // choice captions them.
    return spoken(texts::kSpokenGapleKeys,
                  {number(state.activeNumber[kEnd1]), number(state.activeNumber[kEnd0])});
}

std::string announcement(const GameState& state, const WindowModel& model)
{
    const EndLabelsView& end = model.endLabels;
    // This comes before the banner test, so the result is told even when no banner is up.
    if (end.shown && !end.result.empty()) {
        return spoken(end.deadlockShown ? texts::kSpokenDeadlockOver : texts::kSpokenGameOver,
                      {end.result, number(state.handSum.player), number(state.handSum.computer)});
    }
    if (!model.bannerShown || state.statusText.empty())
        return {};
    // The Gaple choice answers the player's own card: the computer's move was told already.
    const MoveLog& log = state.moveLog;
    // The count must be above zero because the last move is read at count - 1: after 7 moves, that
    // is entry 6.
    if (log.started && log.count > 0 && !model.gapleChoice.open) {
        const LoggedMove& last = log.moves[static_cast<std::size_t>(log.count - 1)];
        // The pass is sorted out first, as it has no card to name. When the last move is the
        // player's, neither test holds and the status text is told alone.
        if (last.side == Side::Computer && last.pass)
            return spoken(texts::kSpokenComputerPassed, {state.statusText});
        if (last.side == Side::Computer)
            return spoken(texts::kSpokenComputerLaid,
                          {number(last.topNumber), number(last.bottomNumber), state.statusText});
    }
    return state.statusText;
}

}  // namespace tilvora::access
