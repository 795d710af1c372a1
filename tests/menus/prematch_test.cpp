/*
 * Checks the page before an offline match: choosing powers, getting one through a video, and the
 * two squads previewed behind it. Tests enter through OpenPractice with a chosen stock of powers.
 * The chosen powers are read back from the shared storage, and MatchStarts tells whether the match
 * scene was reached.
 */
#include "data/opponent_data.h"
#include "data/scene_names.h"
#include "engine/render/camera.h"
#include "match/figure/player_body.h"
#include "menus/backdrop/squad_customize.h"
#include "support/hub_test.h"
#include "ui/localization/language_switcher.h"

namespace pelmora::test {
namespace {

class PreMatchTest : public HubTest {
protected:
    void OpenPractice(std::array<int, 5> stock) {
        StartAsRegular();
        // Written after the start and before the page opens, so the page comes up with this stock.
        // Entries left out of a short list are 0.
        Storage().PowerCounts = stock;
        Tap("BtnOfflinePractice");
    }

    bool MatchStarts() {
        // False means that no match began within 1.5 seconds, so the tests also use it to show
        // that the page stayed.
        return m_Driver->WaitFor([&] { return m_Driver->SceneName() == kMatchScene; }, 1.5f);
    }
};

TEST_F(PreMatchTest, OwnedPowersMustBeChosenAndAThirdChoiceReplacesTheOlder) {
    OpenPractice({1, 1, 0});
    // None of this power is owned, so the tap chooses nothing and the start is refused.
    Tap("BtnPower:2");
    Tap("BtnStartMatch");
    EXPECT_TRUE(m_Driver->Shows(MessageText(53)));
    Tap("BtnClick:ok");

    Storage().PowerCounts[2] = 1;
    // Powers 0 and 1 fill the two places, and the repeated 1 changes nothing. Then 2 replaces the
    // older 0, giving 2 and 1, and the later 0 replaces 1, giving 2 and 0.
    for (const char* button : {"BtnPower:0", "BtnPower:1", "BtnPower:1", "BtnPower:2"}) Tap(button);
    EXPECT_EQ(Storage().PowerNums, (std::array{2, 1}));
    Tap("BtnPower:0");
    EXPECT_EQ(Storage().PowerNums, (std::array{2, 0}));

    Storage().m_FieldNumber = 3;
    Tap("BtnStartMatch");
    EXPECT_TRUE(MatchStarts());
    EXPECT_EQ(Shared<GameplayData>().m_FieldNum, 3);
}

TEST_F(PreMatchTest, WithoutPowersTheVideoGivesOneAndChoosesIt) {
    OpenPractice({});
    Tap("BtnStartMatch");
    Tap("BtnClick:exit");
    EXPECT_FALSE(MatchStarts());

    Tap("BtnStartMatch");
    Tap("BtnClick:watchvideo");
    EXPECT_TRUE(MatchStarts());
    // Using at makes a choice outside the stock throw instead of reading past the array.
    EXPECT_EQ(Storage().PowerCounts.at(Storage().PowerNums[0]), 1);
}

TEST_F(PreMatchTest, TheSquadsFaceEachOtherFromTheirOwnSidesInEitherLanguage) {
    OpenPractice({});
    const Object &own = SquadCustomize::Own().Owner(), &opponent = SquadCustomize::Opponent().Owner();
    EXPECT_EQ(SquadCustomize::Opponent().m_KitNum, Shared<OpponentData>().m_KitNum);

    for (const auto& [language, ownSide] : {std::pair{"FA", 1.f}, {"EN", -1.f}}) {
        SwitchLanguage(language);
        m_Driver->Wait(1);
        for (const auto& [squad, side] : {std::pair{&own, ownSide}, {&opponent, -ownSide}}) {
            const Rect seen = squad->WorldTransform().Bounds(SquadCustomize::kBounds);
            // Multiplying by the side turns both cases into one test. For side -1, edges at -5 and
            // -2 become 5 and 2, and the smaller one above 0 means the whole squad is on its side.
            EXPECT_GT(std::min(seen.min.x * side, seen.max.x * side), 0) << language;
            // The overlap with the view equals the squad's own bounds only if no part is cut off.
            EXPECT_EQ(seen.Intersection(Camera::m_Main->View()), seen) << language;
            EXPECT_LT(squad->scale.x * side, 0) << language;
        }
    }
}

TEST_F(PreMatchTest, OnlyThePlayersPreviewFollowsTheSavedSquad) {
    OpenPractice({});
    const auto headOf = [](SquadCustomize& preview) {
        // Builds the player anew, so the head shows the squad numbers as they are now.
        preview.CreatePlayer(1);
        return preview.m_Players[1]->Get<PlayerBody>()->m_HeadSprite->picture;
    };
    Storage().m_PlayersNumber[1] = 20;
    const auto& footballers = Shared<Contents>().m_Players;
    EXPECT_EQ(headOf(SquadCustomize::Own()), footballers[20].m_HeadSprite);
    EXPECT_EQ(headOf(SquadCustomize::Opponent()), footballers[Shared<OpponentData>().m_PlayersNum[1]].m_HeadSprite);
}

}  // namespace
}  // namespace pelmora::test
