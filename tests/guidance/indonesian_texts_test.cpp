// Best Move and the review in Indonesian, from the build's real catalogue: whole sentences of
// po/id.po with the cards, the ends and the winners where the translation puts them.

#include "language/gettext_catalogue.h"
#include "support/table_fixture.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace tilvora {
namespace {

class IndonesianTest : public testing::TableTest {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_NE(std::getenv("TILVORA_LOCALEDIR"), nullptr)
            << "the test reads the build's catalogues";
        language::speak("id");
    }

    void SetUp() override { useCatalogue(&m_indonesian); }
    void TearDown() override { useCatalogue(nullptr); }

    language::GettextCatalogue m_indonesian{language::localeDir()};
};

TEST_F(IndonesianTest, bestMoveSaysWhoWinsInIndonesian)
{
    arrange({{0, 1}, {0, 2}}, {{1, 3}}, 0, 0);
    controller.menu(MenuCommand::BestMove);
    EXPECT_EQ(model().infoWindow.body,
              "Dengan langkah terbaik Anda menang: turunkan kartu 0-2 di Kanan/Atas; 1 dari 2 "
              "kartu Anda yang cocok membawa kemenangan.");
}

TEST_F(IndonesianTest, reviewListsTheMovesInIndonesian)
{
    arrange({{0, 1}, {0, 2}}, {{1, 3}}, 0, 0);
    state().moveLog.start(state().cards);
    controller.doubleClick(0);  // 0-1 lets the computer's 1-3 out
    for (int i = 0; i < 5 && !state().gameOver; ++i)
        controller.tick();
    ASSERT_TRUE(state().gameOver);
    controller.menu(MenuCommand::Review);
    EXPECT_EQ(model().review.lines,
              (std::vector<std::string>{
                  "1. Anda menurunkan kartu 0-1 di Kanan/Atas: sebelumnya Anda menang, sesudahnya "
                  "komputer menang. Salah langkah: dengan kartu 0-2 di Kanan/Atas, Anda "
                  "seharusnya tetap menang.",
                  "2. Komputer menurunkan kartu 1-3 di Kanan/Atas: sebelumnya komputer menang, "
                  "sesudahnya komputer menang."}));
}

}  // namespace
}  // namespace tilvora
