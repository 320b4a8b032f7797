// The screen option panel: the scale at once, the setting saved at its close.

#include "support/table_fixture.h"

namespace tilvora {
namespace {

using testing::TableTest;

TEST_F(TableTest, screenPanelRescalesAtOnceAndItsOkSavesTheSetting)
{
    controller.start();
    EXPECT_TRUE(controller.scroll(80).ignored);  // the scroll bar is hidden
    controller.menu(MenuCommand::Screen);
    EXPECT_TRUE(model().screenPanelOpen);
    EXPECT_FALSE(model().menus.how);
    EXPECT_FALSE(model().bannerInFront);

    controller.scroll(98);
    // The factor is setting / 99 * 0.96, applied before OK is clicked: 98 gives about 0.9503.
    EXPECT_DOUBLE_EQ(model().scaleFactor, 98 / 99.0 * 0.96);
    controller.scroll(99);
    EXPECT_DOUBLE_EQ(model().scaleFactor, 0.96);
    controller.scroll(85);
    controller.clickScreenOk();
    EXPECT_FALSE(model().screenPanelOpen);
    EXPECT_TRUE(model().menus.how);
    // Of the settings scrolled through, the file gets only the one standing at OK, as its third
    // number after the two levels.
    EXPECT_EQ(storage.settings, "1/1/85\r\n");
}

TEST_F(TableTest, discardActionClosesAnOpenScreenPanelFirst)
{
    arrange({{0, 4}, {5, 5}}, {{4, 6}}, 0, 0);
    controller.menu(MenuCommand::HelpScreen);
    controller.scroll(90);
    // Enter discards the card in this slot, the 0-4; the panel closes on the way and its 90 is
    // saved without a click on OK.
    state().keyboardSlot = 0;
    controller.keyPress(kKeyEnter);
    EXPECT_FALSE(model().screenPanelOpen);
    EXPECT_EQ(storage.settings, "1/1/90\r\n");
    EXPECT_EQ(state().cards[0].cardState, CardState::OnTable);
}

}  // namespace
}  // namespace tilvora
