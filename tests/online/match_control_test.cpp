/*
 * Plays an online match as side 1 and hands it the text frames that the phone of side 0 would
 * send. Frames go through ClientControl::HandleMessage, and their effect is read from the match,
 * the ball, the overlay or the log. SetUp has already kicked a match off, so a test that needs
 * another mode or a fresh match starts it itself. The later tests cover endings, lost connections
 * and leaving, including what is saved.
 */
#include "online/match_control.h"

#include "data/scene_names.h"
#include "data/settings.h"
#include "driver/commands.h"
#include "engine/scene/clock.h"
#include "match/powers/powers_control.h"
#include "online/client_control.h"
#include "online/screens/multi_game_ui.h"
#include "support/match_test.h"
#include "ui/localization/people.h"

namespace pelmora::test {
namespace {

/// An online match as side 1, with the frames of side 0's phone handed to it one by one.
class MatchControlTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        // Has to be set before the kick-off, so that the match starts with side 1 as this phone's
        // own side.
        Gameplay().m_MyTeam = 1;
        KickOff(GameModes::Multiplayer);
        ClearThePitch();
    }

    static void Receive(std::string_view frame) { ClientControl::Current->HandleMessage(frame); }

    /// Everything that a frame can change at once.
    std::string Snapshot() {
        // Takes the reported targets, not the positions alone, because a received move shows there
        // before anybody has started to walk.
        const Vec3 ball = TheBall().m_ClientTargetPosition;
        std::string text = Execute(*m_Driver, "state");
        text += fmt::format("{} {} {} {}", ball.x, ball.y, ball.z, PowersControl::m_Main->m_ActivePower);
        for (const auto& player : Match().m_Players) {
            text += fmt::format(" {} {} {}", player->m_TargetUpdatePos.x, player->m_Direction, player->m_CanShoot);
        }
        return text;
    }
};

TEST_F(MatchControlTest, TheOtherPhoneMovesItsSideAndTheBall) {
    // Three groups of x, y and a third number, one group for each footballer, with an x after
    // every number. The second group sends footballer 1 to (-100, -40).
    Receive("g*ppo%-570x10x1x-100x-40x-1x200x150x1x");
    Receive("g*bpo%-300x120x35");
    RunSeconds(0.5f);
    EXPECT_NEAR(Player(0, 1).DistanceTo({-100, -40, 0}), 0, 1);
    EXPECT_NEAR(Player(0, 2).DistanceTo({200, 150, 0}), 0, 1);
    EXPECT_NEAR(glm::distance(Vec3(Vec2(TheBall().Position()), TheBall().Height()), Vec3(-300, 120, 35)), 0, 1);

    Receive("g*pa%01xtackle");
    RunSeconds(0.4f);
    EXPECT_NEAR(Player(0, 1).DistanceTo({-100, -40, 0}), 0, 1) << "a replayed slide goes where the reports say";

    Receive("g*gb%0x2");
    EXPECT_TRUE(Player(0, 2).m_OwnBall);
    Receive("g*pa%02xshoot");
    EXPECT_FALSE(Player(0, 2).m_CanShoot);
    Receive("g*gb%-1x-1");
    // A kick may come with exponents: 1.2E+03 is 1200 and -1.5E-07 is next to nothing. Both must
    // be read as numbers.
    Receive("g*sb%1.2E+03x-1.5E-07x0x0");
    EXPECT_FALSE(TheBall().m_Player);
    // Shows that none of the frames so far was turned away, which the positions alone might not
    // reveal.
    EXPECT_FALSE(m_Log.Has("Ignored"));

    Receive("g*pow%1");
    EXPECT_TRUE(Player(1, 1).IsFrozen());
    Receive("g*sc%0");
    EXPECT_EQ(Score(), std::pair(1, 0));
}

TEST_F(MatchControlTest, ABadFrameChangesNothing) {
    // Gives the ball to a footballer first, so that a bad frame that took it away would show in
    // the snapshot.
    Receive("g*gb%0x1");
    const std::string before = Snapshot();
    // Near misses of valid frames: a number too few, a third number out of range, a value beyond
    // 32 bits, a side or footballer that does not exist, numbers that are not finite, a decimal
    // comma and missing parts.
    for (const char* frame : {"g*ppo%1x2x1x3x4x1x5x6",
                              "g*ppo%1x2x1x3x4x1x5x6x900x",
                              "g*bpo%1x2",
                              "g*bpo%1x2x3.5",
                              "g*bpo%1x2x9999999999",
                              "g*gb%2x0",
                              "g*gb%0x3",
                              "g*gb%-2x0",
                              "g*gb",
                              "g*sb%NaNx0x0x0",
                              "g*sb%infx0x0x0",
                              "g*sb%1E+999x0x0x0",
                              "g*sb%1,5x0x0x0",
                              "g*pa%21xshoot",
                              "g*pa%03xshoot",
                              "g*pa%0xshoot",
                              "g*pa%01",
                              "g*sc%2",
                              "g*sc%-1",
                              "g*sc%",
                              "g*pow%3",
                              "g*pow%-1",
                              "g*eg%3",
                              "g*eg%-1",
                              "g*eg",
                              "sc%0",
                              ""}) {
        Receive(frame);
        // The test runs no game time between the frames, so the texts can be compared exactly.
        EXPECT_EQ(Snapshot(), before) << frame;
    }
    // Each kind of refusal is told once, however many follow.
    for (const char* reason :
         {"a malformed frame", "a field that is missing", "a footballer who is not on the pitch"}) {
        EXPECT_TRUE(m_Log.Has(reason)) << reason;
    }
    m_Log.Clear();
    // All three kinds have been reported by now, so these 3000 refusals must stay out of the log.
    for (int i = 0; i < 1000; ++i) {
        for (const char* frame : {"g*gb%2x0", "", "g*pa%21xshoot"}) Receive(frame);
    }
    EXPECT_FALSE(m_Log.Has("Ignored"));
    // These are well formed but do not apply here: another prefix, an unknown command or action,
    // or a message meant for the menu.
    for (const char* unknown : {"p*sc%0", "n*sc%0", "g*zz%0", "g*pa%01xfly", "n*fai", "n*sm%0"}) {
        Receive(unknown);
        EXPECT_EQ(Snapshot(), before) << unknown;
    }
}

TEST_F(MatchControlTest, FramesOutsideARunningOnlineMatchDoNoHarm) {
    // One frame of several kinds, all of which would be valid in a running match, so the state of
    // the game has to be what stops them.
    const auto receiveAll = [] {
        for (const char* frame : {"g*ppo%1x2x1x3x4x1x5x6x1x", "g*gb%0x1", "g*pow%1", "g*eg%0", "n*od"}) {
            Receive(frame);
        }
    };
    Receive("g*eg%2");
    const std::string ended = Snapshot();
    receiveAll();
    EXPECT_EQ(Snapshot(), ended);

    KickOff(GameModes::MultiplayerAI);
    const std::string againstComputer = Snapshot();
    receiveAll();
    EXPECT_EQ(Snapshot(), againstComputer);

    // No match exists in the menu, so a handler that reached for one would fail here.
    LoadScene(kMenuScene);
    RunFrame();
    receiveAll();
    EXPECT_FALSE(Gameplay().m_GameEnded);
}

TEST_F(MatchControlTest, AGoalThatCrossesTheFinalWhistleCountsOnlyUntilTheResultIsAnnounced) {
    struct Case {
        std::pair<int, int> atTheWhistle;
        std::vector<const char*> frames;
        const char* shown;
    };
    // An announced result takes this phone's unconfirmed goal back: 0 - 1 with an announced draw
    // becomes 0 - 0, and 1 - 1 with a win for side 0 becomes 1 - 0. In the second case 1 - 0 grows
    // to 2 - 0 with the first late goal, and the later ones are ignored.
    const Case cases[] = {
        // This phone leads, announces and keeps its result.
        {{0, 2}, {"g*sc%0", "g*sc%0"}, "0 - 2"},
        // The other phone leads: its last goal counts, once and without restarting play, and then its result.
        {{1, 0}, {"g*sc%0", "g*sc%0", "g*eg%0", "g*sc%0"}, "2 - 0"},
        // This phone's own last goal reached the other phone after its end, which announced a draw or a win.
        {{0, 1}, {"g*eg%2"}, "0 - 0"},
        {{1, 1}, {"g*eg%0"}, "1 - 0"},
    };
    for (const Case& match : cases) {
        KickOff(GameModes::Multiplayer);
        Match().EndPeriodWith(match.atTheWhistle.first, match.atTheWhistle.second);
        // Lets some time pass after the whistle, so that the frames really arrive late.
        RunSeconds(0.3f);
        for (const char* frame : match.frames) Receive(frame);
        RunSeconds(5);
        EXPECT_TRUE(m_Driver->Shows(match.shown)) << match.shown;
        EXPECT_EQ(Match().m_GameState, GameStates::MatchEnd);
    }
}

TEST_F(MatchControlTest, TheLostConnectionMarkDoesNotOutliveItsMatch) {
    Receive("n*od");
    EXPECT_TRUE(Gameplay().m_LostConnection);
    EXPECT_EQ(Gameplay().m_GameEndResult, GameplayData::kDraw);
    OpenMatch(GameModes::Multiplayer);
    EXPECT_FALSE(Gameplay().m_LostConnection);
}

TEST_F(MatchControlTest, AnOpponentInThePlayersOwnKitIsSeenInAnother) {
    // Two different kits are tried, so that one fixed replacement kit cannot pass by luck.
    for (const int kit : {0, 5}) {
        Shared<DataStorage>().m_KitNumber = Shared<OpponentData>().m_KitNum = kit;
        OpenMatch(GameModes::Multiplayer);
        // Compares addresses: this phone's side must keep the very catalogue entry it chose, so
        // the change falls to the opponent.
        EXPECT_EQ(Match().OwnTeam().m_KitData, &Shared<Contents>().m_Kits[kit]);
        EXPECT_NE(Match().m_Teams[0]->m_WornKit, Match().m_Teams[1]->m_WornKit);
    }
}

TEST_F(MatchControlTest, TheDebugKeysDoNothingEvenWhereTheSettingTurnsThemOn) {
    // Turned on so that the setting is not what keeps the keys quiet here.
    Shared<Settings>().debugKeys = true;
    for (const Key key : {Key::Y, Key::O}) m_Driver->SetKey(key, true);
    RunSeconds(0.1f);
    EXPECT_FALSE(Player(1, 1).IsFrozen());
    EXPECT_EQ(Score(), std::pair(0, 0));
}

TEST_F(MatchControlTest, AMatchWhoseConnectionIsLostPaysNothingEvenInItsLastSecond) {
    const int coins = Shared<DataStorage>().Coin;
    // This side leads with half a second to go, so the match time runs out while the message is
    // still up. If that counted as a normal ending, the win would be paid.
    Match().m_Teams[1]->m_Score = 1;
    Match().m_MatchTime = Match().m_MatchMaxTime - 0.5f;
    MatchControl::m_Main->HandleConnectionLost();
    // The message still stands after 2.9 seconds, and the menu must be there after 3.1.
    RunSeconds(2.9f);
    EXPECT_TRUE(m_Driver->IsShown("UIMessage_A"));
    RunSeconds(0.2f);
    EXPECT_EQ(m_Driver->SceneName(), kMenuScene);
    EXPECT_EQ(Shared<DataStorage>().Coin, coins);
}

TEST_F(MatchControlTest, APickedPhrasePopsUpOnTheOwnSide) {
    const MultiGameUI& overlay = *MultiGameUI::Current;
    EXPECT_EQ(overlay.m_PlayerNameTexts[1]->Text(), ShownName(Shared<PlayerData>().m_PlayerName));

    m_Driver->Tap("Btn_OpenMessagePanel");
    m_Driver->Tap("Btn_SelectMessage:2");
    // The bubble is still up after 2.3 seconds and gone after 2.6.
    RunSeconds(2.3f);
    EXPECT_TRUE(m_Driver->Shows(Shared<Contents>().m_ChatMessages[2]));
    EXPECT_TRUE(overlay.m_MessageBobles[1]->IsActive());
    RunSeconds(0.3f);
    EXPECT_FALSE(overlay.m_MessageBobles[1]->IsActive());

    // An emoji that is received belongs to the other phone, hence index 0, while the player's own
    // phrase above used index 1.
    MatchControl::m_Main->RespondGameChatEmoji(3);
    EXPECT_TRUE(overlay.m_MessageEmojiImages[0]->IsRunning());
    // Once the match has ended, the chat must no longer be offered.
    Receive("g*eg%1");
    RunFrame();
    EXPECT_FALSE(m_Driver->CanTap("Btn_OpenMessagePanel"));
}

TEST_F(MatchControlTest, TheOverlaysLeaveButtonAsksAndLeavesALostMatchForNothing) {
    const int coins = Shared<DataStorage>().Coin;
    m_Driver->Tap("Btn_ShowExitPanel");
    // Yes means staying here: the match goes on and the panel closes. No, further down, is the
    // answer that leaves for the menu.
    m_Driver->Tap("Btn_ExitGameYes");
    RunSeconds(0.5f);
    EXPECT_EQ(Match().m_GameState, GameStates::Match);
    EXPECT_FALSE(m_Driver->CanTap("Btn_ExitGameNo"));

    m_Driver->Tap("Btn_ShowExitPanel");
    m_Driver->Tap("Btn_ExitGameNo");
    RunFrame();
    EXPECT_EQ(m_Driver->SceneName(), kMenuScene);
    EXPECT_EQ(Gameplay().m_GameEndResult, 0);
    // Loads what was saved, so the comparison also covers coins written to storage on leaving.
    Shared<DataStorage>().LoadData();
    EXPECT_EQ(Shared<DataStorage>().Coin, coins);
}

TEST_F(MatchControlTest, TheSceneryPlaysOnWithTheMatchWhileTheLeaveQuestionIsAsked) {
    // Drawn as the window draws every frame, since covering is learnt from what is drawn.
    const auto draw = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrame();
            m_Driver->TheGame().Compose();
        }
    };
    m_Driver->Tap("Btn_ShowExitPanel");
    draw(30);
    // Measured after 30 drawn frames with the panel up, so the game has had time to notice what
    // covers what. Both clocks must then still move on.
    const float scenery = SceneryTime(), game = GameTime();
    draw(30);
    EXPECT_GT(GameTime(), game);
    EXPECT_GT(SceneryTime(), scenery) << "the flags, floodlights and weather";
}

}  // namespace
}  // namespace pelmora::test
