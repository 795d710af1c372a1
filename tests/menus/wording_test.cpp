/*
 * Checks which texts and names the player sees as the platform, the language and the opponent
 * change. The tests change the shared device or opponent data and then look at the screen or ask
 * the naming functions again.
 */
#include "data/contents.h"
#include "data/opponent_data.h"
#include "support/hub_test.h"
#include "ui/localization/people.h"
#include "ui/localization/texts.h"

namespace pelmora::test {
namespace {

using WordingTest = HubTest;

TEST_F(WordingTest, OnlyAPhoneSpeaksOfVideos) {
    StartAsRegular();
    Tap("Btn_FreeCoin");
    EXPECT_TRUE(m_Driver->Shows(Localize("message.35.gift")));
    EXPECT_FALSE(m_Driver->Shows(Localize("common.watch-video")));
    Tap("BtnClick:exit");

    // The device changes while the game runs, so the wording has to be chosen when the message
    // opens.
    m_Driver->TheDevice().m_Platform = Platform::Android;
    m_Driver->TheDevice().m_Internet = true;
    Tap("Btn_FreeCoin");
    EXPECT_TRUE(m_Driver->Shows(Localize("message.35")));
    EXPECT_TRUE(m_Driver->Shows(Localize("common.watch-video")));
}

TEST_F(WordingTest, GivenNamesFollowTheLanguageAndOnlyTheComputerGoesByItsCrest) {
    StartAsRegular();
    EXPECT_TRUE(m_Driver->Shows("بازیکن"));
    Tap("SelectNextLanguage");
    EXPECT_TRUE(m_Driver->Shows("Player"));
    // The second tap returns to Persian, which the names expected below depend on.
    Tap("SelectNextLanguage");

    Tap("BtnOfflinePractice");
    auto& opponent = Shared<OpponentData>();
    const item::Kit& kit = Shared<Contents>().m_Kits.at(opponent.m_KitNum);
    EXPECT_EQ(OpponentName(), "کامپیوتر");
    EXPECT_EQ(OpponentPicture(), kit.m_Icon);

    // A name equal to the kit's English title counts as the crest's name and is shown as the Farsi
    // title; "Sara" below stays as typed.
    opponent.m_PlayerName = kit.m_TitleEnglish;
    EXPECT_EQ(OpponentName(), kit.m_TitleFarsi);

    opponent.m_PlayerName = "Sara";
    EXPECT_EQ(OpponentName(), "Sara");
    EXPECT_EQ(OpponentPicture(), opponent.m_PlayerAvatarSprite);
}

}  // namespace
}  // namespace pelmora::test
