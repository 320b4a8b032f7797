// The state line: every key of the protocol, with the protocol's types and names.

#include "cli/state_json.h"
#include "cli_fixture.h"

#include <gtest/gtest.h>

namespace tilvora::cli {
namespace {

using nlohmann::json;
using testing::Driver;

// Checks the JSON that the state command answers with, through a seeded game run by Driver. One
// test walks a table of JSON pointers and expected kinds, with hasKind deciding each match, so a
// renamed or retyped key fails by name. The others compare values with a fresh deal and after
// player commands, look at the raw text for what parsing hides, and test the number helper on its
// own.
enum class Kind { Number, Integer, Boolean, String, Array, Object };

// Number accepts integers and fractions alike, while Integer rejects a value stored as floating
// point, even a whole one. The JSON library does not count booleans as numbers, so a 0/1 flag that
// turned into true or false fails as Integer.
bool hasKind(const json& value, Kind kind)
{
    switch (kind) {
    case Kind::Number:
        return value.is_number();
    case Kind::Integer:
        return value.is_number_integer();
    case Kind::Boolean:
        return value.is_boolean();
    case Kind::String:
        return value.is_string();
    case Kind::Array:
        return value.is_array();
    case Kind::Object:
        return value.is_object();
    }
    // Reached only by a value outside the enumerators; false makes the expectation fail instead of
    // letting an unknown kind pass.
    return false;
}

// One row of the table. A number in the pointer is an array index counted from 0, so
// /slots/27/topColour is the topColour of the last of 28 slots.
struct Key {
    const char* pointer;  // a JSON pointer into the state line
    Kind kind;
};

// The keys and types other tools rely on. Flags the game keeps as 0/1 are integers,
// booleans are true/false.
TEST(StateJson, everyProtocolKeyIsThereWithItsType)
{
    Driver driver(11);
    const json state = driver.state();
    // Arrays are sampled: index 1 being present proves at least two elements. Values that may be
    // fractional, such as scaleFactor and the pointer coordinates, are listed as Number, because
    // they print as an integer or a fraction depending on the current value.
    const std::vector<Key> keys = {
        {"/slots", Kind::Array},
        {"/slots/0/topNumber", Kind::Integer},
        {"/slots/0/bottomNumber", Kind::Integer},
        {"/slots/0/cardState", Kind::Integer},
        {"/slots/0/coverShown", Kind::Boolean},
        {"/slots/0/left", Kind::Integer},
        {"/slots/0/top", Kind::Integer},
        {"/slots/0/shown", Kind::Boolean},
        {"/slots/27/topColour", Kind::String},
        {"/slots/27/bottomColour", Kind::String},
        {"/stacking", Kind::Array},
        {"/activeNumber/1", Kind::Integer},
        {"/endCardSlot/1", Kind::Integer},
        {"/armLength/1", Kind::Integer},
        {"/cardsLeft/player", Kind::Integer},
        {"/cardsLeft/computer", Kind::Integer},
        {"/passCount/player", Kind::Integer},
        {"/passCount/computer", Kind::Integer},
        {"/gameOver", Kind::Integer},
        {"/cardWasLaid", Kind::Integer},
        {"/currentSlot", Kind::Integer},
        {"/keyboardSlot", Kind::Integer},
        {"/firstDealDone", Kind::Integer},
        {"/end1RequestedByPlayer", Kind::Integer},
        {"/end1RequestedByComputer", Kind::Integer},
        {"/statusText", Kind::String},
        {"/bannerShown", Kind::Boolean},
        {"/tipText", Kind::String},
        {"/handSum/player", Kind::Integer},
        {"/handSum/computer", Kind::Integer},
        {"/endLabels/shown", Kind::Boolean},
        {"/endLabels/result", Kind::String},
        {"/endLabels/deadlockShown", Kind::Boolean},
        {"/connectors/1/1", Kind::Integer},
        {"/timer/running", Kind::Boolean},
        {"/timer/interval", Kind::Integer},
        {"/discardShown", Kind::Boolean},
        {"/focus", Kind::String},
        {"/mainEnabled", Kind::Boolean},
        {"/gapleChoice/open", Kind::Boolean},
        {"/gapleChoice/leftCaption", Kind::String},
        {"/gapleChoice/rightCaption", Kind::String},
        {"/playerLevel", Kind::Integer},
        {"/computerLevel", Kind::Integer},
        {"/checks/pl1", Kind::Boolean},
        {"/checks/pl2", Kind::Boolean},
        {"/checks/cl1", Kind::Boolean},
        {"/checks/cl2", Kind::Boolean},
        {"/menus/file", Kind::Boolean},
        {"/menus/scr", Kind::Boolean},
        {"/menus/helpscr", Kind::Boolean},
        {"/menus/how", Kind::Boolean},
        {"/screenSetting", Kind::Integer},
        {"/scaleFactor", Kind::Number},
        {"/screenPanelOpen", Kind::Boolean},
        {"/infoWindow/shown", Kind::Boolean},
        {"/infoWindow/mode", Kind::String},
        {"/infoWindow/title", Kind::String},
        {"/infoWindow/heading", Kind::String},
        {"/infoWindow/body", Kind::String},
        {"/infoWindow/bodyShown", Kind::Boolean},
        {"/infoWindow/okShown", Kind::Boolean},
        {"/infoWindow/left", Kind::Integer},
        {"/infoWindow/top", Kind::Integer},
        {"/statistics/shown", Kind::Boolean},
        {"/statistics/wins", Kind::String},
        {"/statistics/loses", Kind::String},
        {"/statistics/pwins", Kind::String},
        {"/statistics/ploses", Kind::String},
        {"/tutorial/tutorialOn", Kind::Boolean},
        {"/tutorial/tutorialFresh", Kind::Integer},
        {"/tutorial/demoComputerNext", Kind::Integer},
        {"/tutorial/demoRunning", Kind::Integer},
        {"/tutorial/openingJustLaid", Kind::Integer},
        {"/tutorial/computerTurnHeld", Kind::Integer},
        {"/tutorial/pointerStartX", Kind::Number},
        {"/tutorial/pointerStartY", Kind::Number},
        {"/tutorial/pointerOffsetX", Kind::Number},
        {"/tutorial/pointerOffsetY", Kind::Number},
        {"/tutorial/pointerStep", Kind::Integer},
    };
    for (const Key& key : keys) {
        SCOPED_TRACE(key.pointer);
        const json::json_pointer pointer(key.pointer);
        // Must come before the lookup below: state is const, so indexing a missing key cannot
        // insert it and is not a valid access. A failure here ends the test, leaving later keys
        // unchecked.
        ASSERT_TRUE(state.contains(pointer));
        EXPECT_TRUE(hasKind(state[pointer], key.kind)) << state[pointer].dump();
    }
    // Exact sizes catch additions as well as losses: the nine members of a slot are the nine names
    // listed above, so a new one needs a row there and a new count here.
    EXPECT_EQ(state["slots"].size(), 28u);
    EXPECT_EQ(state["stacking"].size(), 28u);
    EXPECT_EQ(state["slots"][0].size(), 9u);
}

// The values are the game's: a fresh deal has 14 + 13 cards in hand and one on the table,
// which lies at both ends; the level checks follow the levels; names are the protocol's.
TEST(StateJson, valuesComeFromTheGameAndTheWindow)
{
    Driver driver(11, /*computerLevel=*/2, /*playerLevel=*/2);
    const json state = driver.state();

    int inHand = 0;
    int covered = 0;
    for (int slot = 0; slot < 28; ++slot) {
        const json& card = state["slots"][slot];
        // A card in hand has cardState 1 and a laid one 0, so the sum counts the cards in hand: 28
        // minus the opening card gives 27.
        inHand += card["cardState"].get<int>();
        covered += card["coverShown"] == true ? 1 : 0;
        EXPECT_EQ(card["topColour"], "green");
        EXPECT_EQ(card["bottomColour"], "green");
    }
    EXPECT_EQ(inHand, 27);
    EXPECT_EQ(covered, state["cardsLeft"]["computer"].get<int>());  // player level 2 covers them
    // With a single card on the table both ends name the same slot, which then serves as the index
    // to check that the card is 0-0.
    const int opening = state["endCardSlot"][0];
    EXPECT_EQ(state["endCardSlot"][1], opening);
    EXPECT_EQ(state["slots"][opening]["topNumber"], 0);
    EXPECT_EQ(state["slots"][opening]["bottomNumber"], 0);
    EXPECT_EQ(state["slots"][opening]["cardState"], 0);

    // Objects compare by content, not by key order, and an extra or missing check fails. Level 2
    // on both sides sets pl2 and cl2 and clears the other two.
    EXPECT_EQ(state["checks"], json::parse(R"({"pl1":false,"pl2":true,"cl1":false,"cl2":true})"));
    EXPECT_EQ(state["focus"], "mulai");
    EXPECT_EQ(state["infoWindow"]["mode"], "about");
    EXPECT_EQ(state["connectors"], json::parse("[[14040,1800],[14040,2280]]"));

    // The key selects a card only when the player can move, so the game is advanced first.
    driver.untilPlayersMove();
    driver.send("key p");
    const json selected = driver.state();
    const int slot = selected["keyboardSlot"];
    // Asserted, not expected, because slot indexes the array below. The player's hand is slots 0
    // to 13; the computer's starts at 14.
    ASSERT_GE(slot, 0);
    ASSERT_LE(slot, 13);
    EXPECT_EQ(selected["slots"][slot]["topColour"], "red");
    EXPECT_EQ(selected["slots"][slot]["bottomColour"], "red");

    driver.send("menu tips");
    EXPECT_EQ(driver.state()["infoWindow"]["mode"], "tips");
}

// The line itself: one line, protocol key order, integral values as integers, the game's
// line break (code 13) written \r.
TEST(StateJson, lineFormOfTheState)
{
    Driver driver(11);
    // The raw text is needed here, since a parsed object no longer shows key order or how a number
    // was written.
    const std::vector<std::string> lines = driver.send("state");
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    EXPECT_TRUE(line.starts_with("{\"slots\":[{\"topNumber\":")) << line.substr(0, 40);
    // One fragment checks two things: the keys are neighbours in this order, and 112 is written
    // without a decimal point, as 112.0 would not match.
    EXPECT_NE(line.find("\"pointerStartX\":112,\"pointerStartY\":230,"), std::string::npos);
    EXPECT_NE(line.find("\"scaleFactor\":0.96,"), std::string::npos);
    // The doubled backslashes match a backslash followed by the letter r, the JSON escape, and not
    // a raw carriage return.
    EXPECT_NE(line.find("\"tipText\":\"Tips for this situation:\\r\\r"), std::string::npos);
    EXPECT_LT(line.find("\"cardsLeft\""), line.find("\"passCount\""));
    EXPECT_LT(line.find("\"screenSetting\""), line.find("\"tutorial\""));
}

// Integral doubles become integers, others stay as they are.
TEST(StateJson, floatingValuesPrintAsIntegersWhenIntegral)
{
    // Dumped as doubles, 112.0 and 0.0 would keep their ".0". The long fraction must keep all its
    // digits, and 1e300 stays floating although it is integral, because no built-in integer type
    // of the JSON library can hold it.
    const std::vector<std::pair<double, const char*>> cases = {
        {112.0, "112"},
        {0.0, "0"},
        {-3.0, "-3"},
        {0.96, "0.96"},
        {220.33183856502242, "220.33183856502242"},
        {1e300, "1e+300"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(number(value).dump(), text) << value;
}

}  // namespace
}  // namespace tilvora::cli
