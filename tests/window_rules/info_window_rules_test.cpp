// The information window as the About box and the tips window, and the home page link.

#include "support/table_fixture.h"

#include <string>
#include <vector>

namespace tilvora {
namespace {

using testing::TableTest;

TEST_F(TableTest, aboutTurnsTheOpenTipsWindowIntoTheAboutBoxInPlace)
{
    controller.start();
    controller.menu(MenuCommand::About);
    // A reference into the model, so the checks below see what each later command leaves.
    InfoWindowView& window = model().infoWindow;
    EXPECT_EQ(window.place, (TwipPoint{45, 330}));
    EXPECT_EQ(window.title, "About this program");
    EXPECT_EQ(window.heading, "Credit line");
    EXPECT_FALSE(window.bodyShown);

    controller.menu(MenuCommand::Tips);
    // Nothing closes the window between these two commands, so About takes it over where the tips
    // stood, at 0, 0, not at the 45, 330 it gets when opened afresh.
    controller.menu(MenuCommand::About);
    EXPECT_EQ(window.place, (TwipPoint{0, 0}));
    EXPECT_FALSE(window.bodyShown);
    EXPECT_EQ(window.mode, InfoMode::About);

    controller.closeInfo();
    EXPECT_FALSE(window.shown);
    controller.menu(MenuCommand::About);
    EXPECT_EQ(window.place, (TwipPoint{45, 330}));  // made afresh after a close
}

TEST_F(TableTest, homePageOpensWithoutShowingTheWindow)
{
    controller.start();
    controller.menu(MenuCommand::Homepage);
    EXPECT_EQ(host.urls, std::vector<std::string>{"https://tilvora.org/"});
    EXPECT_FALSE(model().infoWindow.shown);
    // The window is not shown, so its link is ignored and the count stays at one; the click with
    // the About box open brings it to two.
    EXPECT_TRUE(controller.clickLink().ignored);
    controller.menu(MenuCommand::About);
    controller.clickLink();
    EXPECT_EQ(host.urls.size(), 2u);
}

TEST(HomePage, onlyWebAddressesAreOpened)
{
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "http://", ""}) {
        testing::RecordingHost host;
        MemoryStorage storage;
        SeededRandom random(1);
        Controller controller(host, storage, random, ScreenMetrics{}, AppInfo{address, ""});
        controller.start();
        controller.menu(MenuCommand::Homepage);
        EXPECT_TRUE(host.urls.empty()) << address;
    }
}

}  // namespace
}  // namespace tilvora
