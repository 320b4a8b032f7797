/*
 * Turns the player's clicks and key presses into laid cards. A double click or the P key sets
 * keyboardSlot, and mulai_Click lays that card. A card that matches both ends can open the gaple
 * choice instead, where it waits in currentSlot until an end is picked or the choice is cancelled.
 * Once a card is laid, the count of cards left goes down before playerCardLaid is called.
 */
#include "table/player_move.h"

#include "model/tips.h"
#include "table/placement.h"

namespace tilvora {

namespace {

constexpr const char* kReplyPending = "the computer's reply is pending";

void paintNumbers(WindowModel& model, int slot, Colour colour)
{
    model.cards[slot].topColour = colour;
    model.cards[slot].bottomColour = colour;
}

}  // namespace

PlayerMove::PlayerMove(GameState& state, WindowModel& model, Effects& effects, Steps& steps)
    : Subsystem(state, model, effects), m_steps(steps)
{
}

// With ends 3 and 5 this is the 3-5 card, either way up. When both ends show the same number no
// card qualifies, since it would have to be a double.
bool PlayerMove::isGapleCard(int slot) const
{
    const Card& card = m_state.cards[slot];
    const int end0 = m_state.activeNumber[kEnd0];
    const int end1 = m_state.activeNumber[kEnd1];
    return card.inHand() && !card.isDouble()
           && ((card.topNumber == end0 && card.bottomNumber == end1)
               || (card.bottomNumber == end0 && card.topNumber == end1));
}

EventResult PlayerMove::k_DblClick(int slot)
{
    if (m_state.tutorial.tutorialOn)
        return EventResult::ignoredBecause("the tutorial lays the player's cards");
    if (m_state.computerReplyPending)
        return EventResult::ignoredBecause(kReplyPending);
    if (m_model.gapleChoice.open)
        canc_Click();  // so that the choice's card can never be laid a second time

    tips::startAfresh(m_state.tipText);
    if (ownerOf(slot) == Side::Computer || !m_model.discardShown)
        return EventResult::taken();

    m_state.keyboardSlot = slot;
    // The last card gets no choice: mulai_Click lays it, at end 0 when it fits both.
    if (m_state.cards[slot].inHand() && isGapleCard(slot) && m_state.cardsLeft.player > 1)
        openGapleChoice(slot, true);
    else
        mulai_Click();

    for (int s = kPlayerSlots.first; s <= kPlayerSlots.last; ++s)
        paintNumbers(m_model, s, Colour::Green);
    // A choice just opened is not lost by this, because its card is kept in currentSlot.
    m_state.keyboardSlot = kNoSelection;
    return EventResult::taken();
}

EventResult PlayerMove::mulai_Click()
{
    if (m_model.screenPanelOpen)
        m_steps.closeScreenPanel();
    if (m_state.computerReplyPending)
        return EventResult::ignoredBecause(kReplyPending);

    const int slot = m_state.keyboardSlot;
    // The selection can still name a card laid through the gaple choice, which does not clear it;
    // the inHand check stops that card being laid again.
    if (slot != kNoSelection && m_state.cards[slot].inHand()) {
        tips::startAfresh(m_state.tipText);
        m_state.keyboardSlot = kNoSelection;
        if (layCard(m_state, m_model, m_effects, slot)) {
            --m_state.cardsLeft.player;
            m_steps.playerCardLaid();
        }
    }
    // Cleared after playerCardLaid, so that call starts with the true that Cocok set.
    m_state.cardWasLaid = false;
    return EventResult::taken();
}

EventResult PlayerMove::mulai_KeyPress(int key)
{
    if (m_model.screenPanelOpen)
        m_steps.closeScreenPanel();
    if (key != 'p' && key != 'P')
        return EventResult::taken();
    if (m_state.computerReplyPending)
        return EventResult::ignoredBecause(kReplyPending);

    const int from = m_state.keyboardSlot;
    // Twelve slots after the selection, round the hand: the one just before it is never seen.
    for (int j = from + 1; j <= from + 12; ++j) {
        const int slot = j > kPlayerSlots.last ? j - kHandSize : j;
        if (!m_state.cards[slot].inHand())
            continue;
        selectCard(slot);
        return EventResult::taken();
    }
    // No other card was found: the colour goes back to green but keyboardSlot stays, so
    // mulai_Click can still lay the selected card.
    if (from < kSlotCount)
        paintNumbers(m_model, from, Colour::Green);
    return EventResult::taken();
}

void PlayerMove::selectCard(int slot)
{
    const int from = m_state.keyboardSlot;
    if (from < kSlotCount)
        paintNumbers(m_model, from, Colour::Green);
    m_state.keyboardSlot = slot;
    paintNumbers(m_model, slot, Colour::Red);
    if (isGapleCard(slot))
        openGapleChoice(slot, false);
}

void PlayerMove::openGapleChoice(int slot, bool withTips)
{
    const int end0 = m_state.activeNumber[kEnd0];
    const int end1 = m_state.activeNumber[kEnd1];
    GapleChoiceView& choice = m_model.gapleChoice;
    choice.open = true;
    m_model.bannerShown = true;
    setBanner(Banner::GapleChoice);
    // Each button shows the number that both ends will show when it is pressed.
    choice.leftCaption = texts::formatted(texts::tr(texts::kGapleButton), {std::to_string(end0)});
    choice.rightCaption = texts::formatted(texts::tr(texts::kGapleButton), {std::to_string(end1)});
    m_model.focus = Focus::Hilang;
    if (withTips)
        m_state.tipText = tips::gapleChoiceTip(end0, end1);
    m_state.currentSlot = slot;  // the card waits here for its end
}

void PlayerMove::closeGapleChoice()
{
    m_model.gapleChoice.open = false;
    m_model.focus = Focus::Mulai;
}

void PlayerMove::kiri_Click()
{
    // The left button shows end 0's number but lays at end 1: with ends 3 and 5, the 3-5 card
    // covers the 5 and leaves 3 at both ends.
    layGapleCard(true);
}

void PlayerMove::kanan_Click()
{
    layGapleCard(false);
}

void PlayerMove::layGapleCard(bool atEnd1)
{
    tips::startAfresh(m_state.tipText);
    closeGapleChoice();
    m_model.bannerShown = false;
    // The card fits the chosen end by construction.
    layCard(m_state, m_model, m_effects, m_state.currentSlot, atEnd1);
    --m_state.cardsLeft.player;
    m_steps.playerCardLaid();
}

// The card stays in the hand. A selection made with the P key stays too, so mulai_Click can then
// lay that card at end 0.
void PlayerMove::canc_Click()
{
    tips::startAfresh(m_state.tipText);
    tips::GeneralTip(m_state.tipText, m_state.activeNumber[kEnd0], m_state.activeNumber[kEnd1]);
    setBanner(Banner::YourTurn);
    closeGapleChoice();
}

void PlayerMove::hilang_KeyPress(int key)
{
    // The digits follow the button captions: with ends 3 and 5, key 3 acts as the left button.
    // They cannot clash, as equal ends open no choice.
    if (key == kKeyEsc)
        canc_Click();
    else if (key == '0' + m_state.activeNumber[kEnd0])
        kiri_Click();
    else if (key == '0' + m_state.activeNumber[kEnd1])
        kanan_Click();
}

}  // namespace tilvora
