#pragma once

// A game on fakes, its controller, and positions set up by hand.

#include "engine/controller.h"
#include "engine/game.h"
#include "storage/results.h"
#include "support/fakes.h"
#include "support/first_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace tilvora::testing {

using Pair = std::pair<int, int>;  // a card's top and bottom numbers

class TableTest : public ::testing::Test {
protected:
    RecordingHost host;
    MemoryStorage storage;
    ScriptedRandom random;
    Game game{host, storage, random, ScreenMetrics{},
              AppInfo{"https://tilvora.org/", "Credit line"}};
    Controller controller{game};

    GameState& state() { return game.state(); }
    WindowModel& model() { return game.model(); }

    // A dealt game whose hands are then replaced: the player's cards in slots 0.., the
    // computer's in 14.., every other card of the set on the table. The player is to move.
    void arrange(const std::vector<Pair>& player, const std::vector<Pair>& computer, int active0,
                 int active1)
    {
        controller.start();
        std::array<bool, kSlotCount> taken{};
        std::array<std::array<bool, 7>, 7> dealt{};
        const auto put = [&](int slot, Pair card, CardState cardState) {
            state().cards[slot] = {card.first, card.second, cardState, false};
            taken[slot] = true;
            dealt[std::min(card.first, card.second)][std::max(card.first, card.second)] = true;
        };
        int slot = kPlayerSlots.first;
        for (Pair card : player)
            put(slot++, card, CardState::InHand);
        slot = kComputerSlots.first;
        for (Pair card : computer)
            put(slot++, card, CardState::InHand);

        int free = 0;
        for (int t = 0; t <= 6; ++t) {
            for (int u = t; u <= 6; ++u) {
                if (dealt[t][u])
                    continue;
                while (taken[free])
                    ++free;
                put(free, {t, u}, CardState::OnTable);
            }
        }

        state().cardsLeft.computer = state().cardsInHand(Side::Computer);
        state().cardsLeft.player = state().cardsInHand(Side::Player);
        state().activeNumber = {active0, active1};
        state().keyboardSlot = kNoSelection;
        state().computerReplyPending = false;
        state().gameOver = false;
        model().timer.running = false;
        model().discardShown = true;
        model().focus = Focus::Mulai;
        model().mainEnabled = true;
        model().infoWindow = InfoWindowView{};
        model().endLabels = EndLabelsView{};
        host.messages.clear();
        host.messageIds.clear();
        host.glides.clear();
    }

    // The plain counts field of the results file, "WWWLLL", or "" when there is no file.
    std::string plainCounts() const
    {
        return storage.results ? UnscrambleCode(storage.results->substr(0, 12)) : std::string();
    }

    // The first of the player's slots that holds a card in hand which fits, or -1.
    int firstFittingPlayerSlot() const { return firstFittingSlot(controller.state()).value_or(-1); }
};

}  // namespace tilvora::testing
