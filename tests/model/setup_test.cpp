// The screen factor and the one rule for what may be handed to the browser.

#include "model/setup.h"

#include "support/fake_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tilvora {
namespace {

struct AddressRow {
    const char* name;
    std::string address;
    bool web;
};

class WebAddress : public ::testing::TestWithParam<AddressRow> {};

// Only http and https addresses with a host are handed to the browser.
TEST_P(WebAddress, onlyHttpAndHttpsAddressesWithAHostCount)
{
    EXPECT_EQ(isWebAddress(GetParam().address), GetParam().web) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WebAddress,
    ::testing::Values(AddressRow{"https", "https://example.org/tilvora", true},
                      AddressRow{"http", "http://example.org/", true},
                      AddressRow{"upperCaseScheme", "HTTPS://example.org/", true},
                      AddressRow{"file", "file:///etc/passwd", false},
                      AddressRow{"javascript", "javascript:alert(1)", false},
                      AddressRow{"mailto", "mailto:someone@example.org", false},
                      AddressRow{"noHost", "http://", false},
                      AddressRow{"relative", "example.org", false}, AddressRow{"empty", "", false},
                      AddressRow{"blankInside", "https://example.org/a b", false}),
    [](const ::testing::TestParamInfo<AddressRow>& info) { return std::string(info.param.name); });

// F = setting / 99 * 0.96 * screen height / 11520: 0.96 at the design screen and setting 99.
TEST(ScreenFactor, followsTheSettingAndTheScreenHeight)
{
    EXPECT_DOUBLE_EQ(screenFactor(99, ScreenMetrics{}), 0.96);
    EXPECT_DOUBLE_EQ(screenFactor(70, ScreenMetrics{}), 70 / 99.0 * 0.96);
    EXPECT_DOUBLE_EQ(screenFactor(99, ScreenMetrics{1080 * 15.0, 15}), 0.96 * 1080 / 768);
}

// The build's credit line is shown as it is set; without one the game's own speaks the
// player's language.
TEST(CreditLine, isTheBuildsOrElseTheGamesOwnTranslated)
{
    const testing::FakeCatalogue indonesian(std::map<std::string, std::string>{
        {"Tilvora 1.0 - gaple for one player, by the Tilvora developers",
         "Tilvora 1.0 - gaple untuk satu pemain"}});

    EXPECT_EQ(creditLine(AppInfo{"", "A distributor's build"}), "A distributor's build");
    EXPECT_EQ(creditLine(AppInfo{}),
              "Tilvora 1.0 - gaple for one player, by the Tilvora developers");
    useCatalogue(&indonesian);
    EXPECT_EQ(creditLine(AppInfo{}), "Tilvora 1.0 - gaple untuk satu pemain");
    EXPECT_EQ(creditLine(AppInfo{"", "A distributor's build"}), "A distributor's build");
    useCatalogue(nullptr);
}

}  // namespace
}  // namespace tilvora
