/*
 * Checks how faces are drawn from ten part numbers and how an edited face reaches the account.
 * Drawing dresses the one shared AvatarSystem and returns its picture as bytes, so faces are
 * compared byte by byte. That system keeps wearing what it was last given, which is why the tests
 * watch whose face is left on it. The editor test stops and restarts the database to make the
 * first upload fail.
 */
#include "data/data_storage.h"
#include "menus/profile/avatar_system.h"
#include "menus/profile/player_avatar_ui.h"
#include "support/served_journey_test.h"
#include "ui/ui_system.h"

namespace pelmora::test {
namespace {

constexpr AvatarPartNumbers kStranger{3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

using AvatarTest = JourneyTest;
using AvatarEditorTest = ServedJourneyTest;

std::vector<std::uint8_t> Drawing(std::span<const int> parts) {
    AvatarSystem::m_Main->Dress(parts);
    return AvatarSystem::m_Main->GenerateBytes();
}

TEST_F(AvatarTest, EveryLayerShowsAndUnusablePartsDrawTheFirstFace) {
    StartAsRegular();
    const auto firstFace = Drawing(AvatarPartNumbers{});
    for (int layer = 0; layer < kAvatarLayers; ++layer) {
        AvatarPartNumbers parts{};
        parts[layer] = 1;
        EXPECT_NE(Drawing(parts), firstFace) << layer;
    }
    // Too few parts, numbers beyond the last part, negative numbers and no parts at all.
    for (const auto& parts : {std::vector(9, 1), std::vector(10, 99), std::vector(10, -1), std::vector<int>()}) {
        // Puts another face on first, so that a rejected list which merely left the old one in
        // place would be noticed.
        Drawing(kStranger);
        EXPECT_EQ(Drawing(parts), firstFace);
    }
}

TEST_F(AvatarTest, DrawingAStrangerLeavesThePlayerAlone) {
    StartAsRegular();
    AvatarSystem& avatars = *AvatarSystem::m_Main;
    const auto ownFace = avatars.GenerateBytes();
    EXPECT_TRUE(avatars.PictureFor(kDrawnAvatar, kStranger));
    // The stranger was drawn on the same system, so the player's own parts must be back on it
    // afterwards.
    EXPECT_EQ(avatars.GenerateBytes(), ownFace);

    avatars.GenerateAvatar(kStranger);
    m_Driver->Wait(0.2f);
    EXPECT_TRUE(avatars.m_GeneratedAvatar);
    EXPECT_EQ(Shared<PlayerData>().m_PlayerAvatarSprite, Shared<Contents>().m_PlayerAvatars[0]);

    // Opening the editor has to dress the player again, whatever GenerateAvatar left behind.
    m_Driver->Open("PlayerAvatarUI");
    m_Driver->Frame();
    EXPECT_EQ(avatars.GenerateBytes(), ownFace);
}

TEST_F(AvatarEditorTest, ASavedFaceSurvivesAFailedUploadAndReachesTheAccount) {
    StartSettled();
    const auto save = [&] {
        for (const char* button : {"Btn_SaveImage", "BtnClick:ok"}) {
            m_Driver->Tap(button);
            Settle();
        }
        Settle();
    };
    for (const char* button : {"XPBarClick", "Btn_CustomizeAvatar", "SelectTab:8", "SelectPart:8:11"}) {
        m_Driver->Tap(button);
        Settle();
    }
    m_Services.Database().Stop();
    save();
    // After the failed upload the editor must stay open with its button usable, so the same face
    // can be saved again.
    ASSERT_TRUE(m_Driver->WaitFor([&] { return m_Driver->CanTap("Btn_SaveImage"); }));

    m_Services.Database().Start();
    save();
    m_Driver->Tap("BtnClick:ok");
    EXPECT_FALSE(m_Driver->IsShown("PlayerAvatarUI"));
    const auto rows = m_Services.Sql().Query("SELECT m_PhotoNum, m_AvatarParts FROM base");
    EXPECT_EQ(rows.at(0).Int("m_PhotoNum"), kDrawnAvatar);
    EXPECT_EQ(rows.at(0).Text("m_AvatarParts"), R"({"m_PlayerAvatarParts":[0,0,0,0,0,0,0,0,11,0]})");

    // Starts anew, so part 11 on layer 8 now has to come from what was saved.
    StartSettled();
    EXPECT_EQ(Shared<PlayerData>().m_PlayerAvatarParts[8], 11);
    EXPECT_TRUE(Shared<PlayerData>().m_PlayerAvatarSprite);
    EXPECT_EQ(Shared<PlayerData>().m_PlayerAvatarSprite, AvatarSystem::m_Main->m_GeneratedAvatar);
}

}  // namespace
}  // namespace pelmora::test
