/*
 * Runs the game against a scripted ad network and checks what the player sees, what is paid and
 * how many requests go out. RewardedVideoTest counts payments through a callback and takes a video
 * through its steps one at a time. MatchAdsTest plays matches and follows the ads at kick-off,
 * pause, half time and exit. A scripted step is followed by Hear() or a wait before its effect is
 * checked.
 */
#include <fstream>

#include "ads/native_ad_handler.h"
#include "ads/rewarded_video.h"
#include "ads/tapsell_plus_control.h"
#include "support/match_journey_test.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora::test {
namespace {

class RewardedVideoTest : public MatchJourneyTest {
protected:
    void SetUp() override {
        MatchJourneyTest::SetUp();
        GoOnline(Platform::Android);
        // The callback's owner is the UISystem of the present scene and not the fixture, which
        // matters once a test loads another scene.
        m_Grant = {*UISystem::m_Main, [this] { ++m_Paid; }};
        SubscribeToVideo(kKey, m_Grant);
    }

    void Request() {
        RequestVideo(kKey, m_Grant);
        Hear();
    }
    // Steps may be member function pointers or lambdas, since std::function calls both with the
    // network as the argument.
    void Play(std::initializer_list<std::function<void(ScriptedAdNetwork&)>> steps) {
        for (const auto& step : steps) {
            step(Ads());
            Hear();
        }
    }
    void FailRequest() {
        Ads().FailRequest();
        Hear();
    }
    bool IsWaiting() const { return m_Driver->IsShown("VideoWaitingUI"); }

    static constexpr std::string_view kKey = placement::kFreeCorn;
    static constexpr auto kRespond = &ScriptedAdNetwork::Respond, kOpen = &ScriptedAdNetwork::Open,
                          kReward = &ScriptedAdNetwork::Reward, kClose = &ScriptedAdNetwork::Close;

    Callback<> m_Grant;
    int m_Paid = 0;
};

TEST_F(RewardedVideoTest, OnlyAConnectedPhoneAsksTheNetwork) {
    m_Driver->TheDevice().m_Internet = false;
    Request();
    EXPECT_TRUE(m_Driver->Shows(Localize("message.0")));
    EXPECT_EQ(m_Paid, 0);

    // The connection is still off, so this also shows that a desktop pays at once while offline,
    // without any request.
    m_Driver->TheDevice().m_Platform = Platform::Desktop;
    Request();
    EXPECT_EQ(m_Paid, 1);
    EXPECT_EQ(Requests(AdKind::RewardedVideo), 0);
    EXPECT_EQ(Ads().m_AppKeys.size(), 1u);
}

TEST_F(RewardedVideoTest, PaysForAWatchedVideoAndExplainsOneCutShort) {
    // The full version stops the ads of a match, as a later test checks, but a rewarded video is
    // still requested and paid.
    Storage().FullVersion = true;
    Request();
    EXPECT_TRUE(IsWaiting());
    EXPECT_EQ(Ads().m_Requests.back().zoneId, "zone-point-bar");
    Play({kRespond, kOpen, kReward, kClose});
    EXPECT_EQ(m_Paid, 1);
    EXPECT_FALSE(IsWaiting());
    EXPECT_FALSE(m_Driver->Shows(Localize("message.15")));

    // The player stops waiting, yet the video still arrives. It closes without a reward step, so
    // the count stays at 1 and message.15 explains why.
    Request();
    m_Driver->Wait(0.5f);
    m_Driver->Tap("StopRequest");
    EXPECT_FALSE(IsWaiting());
    Play({kRespond, kOpen, kClose});
    EXPECT_EQ(m_Paid, 1);
    EXPECT_TRUE(m_Driver->Shows(Localize("message.15")));
}

TEST_F(RewardedVideoTest, AFailingNetworkIsAskedTwiceOnlyUntilAVideoArrivesAndNeverKeepsThePlayerWaiting) {
    Request();
    // The first failure is retried out of sight: the waiting screen stays and no message appears.
    // The second one ends the wait and says so.
    FailRequest();
    EXPECT_TRUE(IsWaiting());
    EXPECT_FALSE(m_Driver->Shows(Localize("ads.no-video")));
    FailRequest();
    EXPECT_FALSE(IsWaiting());
    EXPECT_TRUE(m_Driver->Shows(Localize("ads.no-video")));
    m_Driver->Wait(2.1f);
    EXPECT_FALSE(m_Driver->Shows(Localize("ads.no-video")));

    // No video has arrived yet, so now one failure is enough to end the wait. Two requests from
    // the first round and one from this make 3.
    Request();
    FailRequest();
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(Requests(AdKind::RewardedVideo), 3);

    Request();
    // The request succeeds here and only the showing fails, which must also end the wait and pay
    // nothing.
    Play({kRespond, [](ScriptedAdNetwork& ads) { ads.FailShow(); }});
    EXPECT_FALSE(IsWaiting());
    EXPECT_FALSE(Storage().m_ShowTapsellErrorMessage);
    EXPECT_EQ(m_Paid, 0);
}

TEST_F(RewardedVideoTest, AVideoThatOutlivesItsSceneDoesNoHarm) {
    Request();
    Play({kRespond, kOpen});
    // The scene changes after the video opens and before its reward, so the last two steps arrive
    // when the scene that asked is gone.
    LoadScene(kMenuScene);
    Hear();
    Play({kReward, kClose});
    EXPECT_EQ(m_Paid, 0);
}

class MatchAdsTest : public MatchJourneyTest {
protected:
    void SetUp() override {
        MatchJourneyTest::SetUp();
        GoOnline(Platform::Android);
    }

    void Pause() {
        m_Driver->Tap("BtnPause");
        m_Driver->Wait(0.5f);
    }
};

TEST_F(MatchAdsTest, TheBannerShowsInAMatchAndNotInTheMenu) {
    KickOff();
    Ads().Respond();
    m_Driver->Wait(1.1f);
    EXPECT_FALSE(Ads().m_BannerHidden);
    EXPECT_EQ(Ads().m_BannerGravity, std::pair(BannerGravity::Top, BannerGravity::Right));

    LoadScene(kMenuScene);
    Hear();
    EXPECT_TRUE(Ads().m_BannerHidden);
    // Still the one request from the match, so the menu hides the banner and asks for no other.
    EXPECT_EQ(Requests(AdKind::StandardBanner), 1);
}

TEST_F(MatchAdsTest, TheNativeBannerIsLaidOutFromTheAdAndCanBeClicked) {
    KickOff();
    DismissBanners();
    Pause();
    Ads().m_Contents = {.title = "Tea", .description = "Fresh", .image = MakePicture(Bitmap::Blank(440, 200))};
    Ads().Respond();
    Hear();
    Ads().Open();
    Hear();

    EXPECT_TRUE(m_Driver->Shows("Tea"));
    // The 440 by 200 image comes out at half its size on both sides, which keeps its shape.
    EXPECT_EQ(UISystem::FindOpenUIByName("PauseUI")->Find<NativeAdHandler>()->AdIconTexture->Size(), Vec2(220, 100));
    m_Driver->Tap("BtnOpenAd");
    EXPECT_EQ(Ads().m_Requests.back().clicks, 1);
}

TEST_F(MatchAdsTest, TheSecondHalfStartsHoweverTheVideoEnds) {
    enum class Ending { NoFill, CannotShow, Closed };
    // Each pass starts a match of its own. NoFill fails the request, CannotShow answers it but
    // fails to show the video, and Closed opens and closes the video with no reward step.
    for (const Ending ending : {Ending::NoFill, Ending::CannotShow, Ending::Closed}) {
        KickOff();
        Match().EndPeriodWith(1, 0);
        m_Driver->Until("HalfTimeUI");
        m_Driver->Wait(0.5f);
        DismissBanners();
        m_Driver->Tap("BtnResume");
        // The button is locked while the network has yet to answer, so a second tap cannot start
        // another request.
        EXPECT_FALSE(m_Driver->CanTap("BtnResume"));

        ending == Ending::NoFill ? Ads().FailRequest() : Ads().Respond();
        Hear();
        if (ending == Ending::CannotShow) Ads().FailShow();
        if (ending == Ending::Closed) {
            Ads().Open();
            // With the video open the match must stay in half time, and only closing it lets the
            // second half begin.
            m_Driver->Wait(1.5f);
            EXPECT_EQ(Match().m_GameState, GameStates::HalfTime);
            Ads().Close();
        }
        m_Driver->Until("SoccerInGameUI", 2);
        EXPECT_FALSE(m_Driver->IsShown("HalfTimeUI"));
    }
}

TEST_F(MatchAdsTest, LeavingWaitsASecondForAnInterstitialAndChargesOnce) {
    KickOff();
    Pause();
    m_Driver->Tap("BtnExit");
    // More taps during the wait must change nothing: one interstitial is requested and 50 coins
    // are taken once.
    m_Driver->Tap("BtnExit");
    m_Driver->Tap("BtnRetry");
    EXPECT_FALSE(IsInMenu());
    // The network is given no answer in this test, so it is the passing of time that opens the
    // menu.
    m_Driver->Wait(1.1f);
    EXPECT_TRUE(IsInMenu());
    EXPECT_EQ(Requests(AdKind::Interstitial), 1);
    EXPECT_EQ(Storage().Coin, DataStorage::kStartingCoins - 50);
}

TEST_F(MatchAdsTest, AFailedInterstitialIsNotAskedForAgain) {
    KickOff();
    // Requested ahead of the exit, so that the attempt is over when the player leaves. The menu
    // then opens without the second's wait, and the count stays at 1.
    TapsellPlusControl::m_Current->RequestInterstitialBanner();
    DismissBanners();
    Pause();
    m_Driver->Tap("BtnExit");
    Hear();
    EXPECT_TRUE(IsInMenu());
    EXPECT_EQ(Requests(AdKind::Interstitial), 1);
}

TEST_F(MatchAdsTest, WithAdsOffAWholeMatchRequestsNone) {
    // This flag is what turns the ads off. The match then passes kick-off, half time and exit,
    // where the tests above expect requests.
    Storage().FullVersion = true;
    KickOff();
    Match().EndPeriodWith(0, 0);
    m_Driver->Until("HalfTimeUI");
    m_Driver->Wait(0.5f);
    m_Driver->Tap("BtnResume");
    m_Driver->Until("SoccerInGameUI", 2);
    FinishWith(1, 0);
    m_Driver->Tap("ExtiBtn");
    Hear();
    EXPECT_TRUE(IsInMenu());
    EXPECT_TRUE(Ads().m_Requests.empty());
}

TEST_F(MatchAdsTest, EachMatchOfAConnectedPhoneIsReported) {
    // The order of the modes must match the order of the expected pairs at the end.
    for (const GameModes mode : {GameModes::Singleplayer, GameModes::MultiplayerAI, GameModes::Multiplayer}) {
        KickOff(mode);
    }
    // The fourth match is played offline and must leave no line, so four matches give three pairs.
    m_Driver->TheDevice().m_Internet = false;
    KickOff();

    std::ifstream file(m_Options.game.dataFolder + "/analytics.jsonl");
    std::vector<std::pair<bool, bool>> onlineAndAi;
    for (std::string line; std::getline(file, line);) {
        // Searches the raw line and does not parse it, so the second flag relies on no other field
        // of the line being true.
        onlineAndAi.emplace_back(line.find("\"online\"") != line.npos, line.find("true") != line.npos);
    }
    EXPECT_EQ(onlineAndAi, (decltype(onlineAndAi){{false, false}, {false, true}, {true, false}}));
}

}  // namespace
}  // namespace pelmora::test
