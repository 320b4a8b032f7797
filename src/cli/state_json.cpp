/*
 * Builds one JSON object from the controller's game state and its window model, then writes it as
 * a single line. Small helpers turn enums into fixed words, flags into 0 or 1 and per-side values
 * into objects, and stateJson adds the keys one after another. The JSON type keeps keys in the
 * order of insertion, so the order of the statements is the order of the output. Nothing here
 * changes the controller.
 */
#include "cli/state_json.h"

#include <cmath>

namespace tilvora::cli {

namespace {

using Json = nlohmann::ordered_json;

const char* colourName(Colour colour)
{
    return colour == Colour::Red ? "red" : "green";
}

// None and a value outside the cases both leave the switch and give "none".
const char* focusName(Focus focus)
{
    switch (focus) {
    case Focus::Mulai:
        return "mulai";
    case Focus::Hilang:
        return "hilang";
    case Focus::CmdHow:
        return "cmdHow";
    case Focus::None:
        break;
    }
    return "none";
}

// About shares the fallback after the switch, so an unlisted mode also reads "about".
const char* modeName(InfoMode mode)
{
    switch (mode) {
    case InfoMode::Tips:
        return "tips";
    case InfoMode::Pass:
        return "pass";
    case InfoMode::About:
        break;
    }
    return "about";
}

Json perSide(const PerSide<int>& values)
{
    Json json;
    json["player"] = values.player;
    json["computer"] = values.computer;
    return json;
}

// Element order follows the index, so a reader can look up an end by the same number as the game
// state does.
Json pair(const std::array<int, 2>& values)
{
    return Json::array({values[0], values[1]});
}

// A flag that the protocol writes as 0 or 1.
int flag(bool value)
{
    return value ? 1 : 0;
}

}  // namespace

// 112.0 becomes the integer 112, while 112.5 fails the trunc test and stays a double. Infinity and
// NaN are caught first, since casting them to an integer is undefined; they stay doubles, which
// the JSON library writes as null.
Json number(double value)
{
    // Within 2^53 every integral double is an exact integer.
    if (std::isfinite(value) && std::trunc(value) == value
        && std::fabs(value) <= 9007199254740992.0)
        return static_cast<std::int64_t>(value);
    return value;
}

Json stateJson(const Controller& controller)
{
    const GameState& state = controller.state();
    const WindowModel& model = controller.model();
    Json json;

    Json slots = Json::array();
    // Entries are pushed in slot order, so the array index is the slot number. The card's numbers
    // are written even when coverShown is set.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Card& card = state.cards[slot];
        const CardView& view = model.cards[slot];
        Json entry;
        entry["topNumber"] = card.topNumber;
        entry["bottomNumber"] = card.bottomNumber;
        entry["cardState"] = flag(card.inHand());  // 1 in hand, 0 on the table
        entry["coverShown"] = card.coverShown;
        entry["left"] = view.place.left;
        entry["top"] = view.place.top;
        entry["shown"] = view.shown;
        entry["topColour"] = colourName(view.topColour);
        entry["bottomColour"] = colourName(view.bottomColour);
        slots.push_back(std::move(entry));
    }
    json["slots"] = std::move(slots);
    json["stacking"] = model.stacking;

    json["activeNumber"] = pair(state.activeNumber);
    json["endCardSlot"] = pair(state.endCardSlot);
    json["armLength"] = pair(state.armLength);
    json["cardsLeft"] = perSide(state.cardsLeft);
    json["passCount"] = perSide(state.passCount);
    json["gameOver"] = flag(state.gameOver);
    json["cardWasLaid"] = flag(state.cardWasLaid);
    json["currentSlot"] = state.currentSlot;
    json["keyboardSlot"] = state.keyboardSlot;
    json["firstDealDone"] = flag(state.firstDealDone);
    // An end request travels with its card to the placement and is kept nowhere: no state
    // line can show one.
    json["end1RequestedByPlayer"] = 0;
    json["end1RequestedByComputer"] = 0;
    json["computerReplyPending"] = state.computerReplyPending;
    json["statusText"] = state.statusText;
    json["bannerShown"] = model.bannerShown;
    json["bannerInFront"] = model.bannerInFront;
    json["tipText"] = state.tipText;
    json["handSum"] = perSide(state.handSum);

    // The library turns a braced list into an object when each element is a pair that starts with
    // a string. An entry with a third value would turn the whole list into an array.
    json["endLabels"] = {
        {"shown", model.endLabels.shown},
        {"result", model.endLabels.result},
        {"deadlockShown", model.endLabels.deadlockShown},
    };
    json["connectors"] = Json::array({
        Json::array({model.connectors[0].left, model.connectors[0].top}),
        Json::array({model.connectors[1].left, model.connectors[1].top}),
    });
    json["timer"] = {{"running", model.timer.running}, {"interval", model.timer.interval}};

    json["discardShown"] = model.discardShown;
    json["discardCaption"] = std::string(texts::tr(texts::kDiscard));  // it never changes
    json["focus"] = focusName(model.focus);
    json["mainEnabled"] = model.mainEnabled;
    json["gapleChoice"] = {
        {"open", model.gapleChoice.open},
        {"leftCaption", model.gapleChoice.leftCaption},
        {"rightCaption", model.gapleChoice.rightCaption},
    };

    json["playerLevel"] = levelNumber(model.playerLevel);
    json["computerLevel"] = levelNumber(model.computerLevel);
    // These repeat the two levels as one flag per level. They come from the same model fields, so
    // they cannot disagree with playerLevel and computerLevel above.
    json["checks"] = {
        {"pl1", model.playerLevel == PlayerLevel::Level1},
        {"pl2", model.playerLevel == PlayerLevel::Level2},
        {"cl1", model.computerLevel == ComputerLevel::Level1},
        {"cl2", model.computerLevel == ComputerLevel::Level2},
    };
    json["menus"] = {
        {"file", model.menus.file},
        {"scr", model.menus.scr},
        {"helpscr", model.menus.helpscr},
        {"how", model.menus.how},
    };

    // Only while the review window is open, so that a state line without it reads as before.
    if (model.review.shown)
        json["review"] = {{"shown", true}, {"lines", model.review.lines}};

    json["screenSetting"] = model.screenSetting;
    // A scale of 1.0 is written as 1, so readers must accept an integer or a fraction here.
    json["scaleFactor"] = number(model.scaleFactor);
    json["screenPanelOpen"] = model.screenPanelOpen;

    const InfoWindowView& info = model.infoWindow;
    json["infoWindow"] = {
        {"shown", info.shown},     {"mode", modeName(info.mode)}, {"title", info.title},
        {"heading", info.heading}, {"body", info.body},           {"bodyShown", info.bodyShown},
        {"okShown", info.okShown}, {"left", info.place.left},     {"top", info.place.top},
    };

    const StatisticsView& statistics = model.statistics;
    json["statistics"] = {
        {"shown", statistics.shown}, {"wins", statistics.wins},     {"loses", statistics.loses},
        {"pwins", statistics.pwins}, {"ploses", statistics.ploses},
    };

    const TutorialState& tutorial = state.tutorial;
    // tutorialOn is written with the type the state gives it, unlike the flags after it, which
    // become 0 or 1.
    json["tutorial"] = {
        {"tutorialOn", tutorial.tutorialOn},
        {"tutorialFresh", flag(tutorial.tutorialFresh)},
        {"demoComputerNext", flag(tutorial.demoComputerNext)},
        {"demoRunning", flag(tutorial.demoRunning)},
        {"openingJustLaid", flag(tutorial.openingJustLaid)},
        {"computerTurnHeld", flag(tutorial.computerTurnHeld)},
        {"pointerStartX", number(tutorial.pointerStartX)},
        {"pointerStartY", number(tutorial.pointerStartY)},
        {"pointerOffsetX", number(tutorial.pointerOffsetX)},
        {"pointerOffsetY", number(tutorial.pointerOffsetY)},
        {"pointerStep", tutorial.pointerStep},
    };
    return json;
}

// An indent of -1 selects the compact form, and line feeds inside strings are escaped, so the
// result stays on one line. Non-ASCII text is left as UTF-8, and invalid bytes are replaced
// instead of raising an exception.
std::string stateLine(const Controller& controller)
{
    // Texts of the game are ASCII; anything else must still not end the session.
    return stateJson(controller)
        .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace tilvora::cli
