/*
 * Plays through the hub by tapping buttons by name, moving the clock and comparing the whole list
 * of open screens, so that a screen too many fails a test as surely as one too few. The tests
 * cover what the hub offers as it opens, the ways out of it and back, the checks before online
 * play, and what moves while something covers it. Server answers and player data are written
 * straight into shared objects, which is why most of that setup comes after the game has started
 * and before the tap or reopening that reads it.
 */
#include "support/hub_test.h"

#include <algorithm>
#include <cctype>

#include "backend/web/check_daily_match.h"
#include "backend/web/check_server_message.h"
#include "backend/web/check_version.h"
#include "data/scene_names.h"
#include "engine/scene/clock.h"
#include "engine/text/localization.h"
#include "menus/shop/coin_shop_ui.h"
#include "menus/shop/open_shop.h"
#include "online/screens/connect_lobby_ui.h"
#include "online/screens/find_match_ui.h"
#include "ui/animation/loops.h"
#include "ui/localization/texts.h"
#include "ui/widgets/ui_tab_control.h"

namespace pelmora::test {
namespace {

TEST_F(HubTest, OffersTheTutorialOnceAndTheDailyRewardAtTheNextOpening) {
    Start();
    EXPECT_EQ(m_Driver->Screens(), (Names{"MainMenuUI", "UIMessage_A"}));
    EXPECT_TRUE(m_Driver->Shows(MessageText(76)));
    Tap("BtnClick:yes");
    EXPECT_EQ(m_Driver->SceneName(), kMatchScene);
    EXPECT_TRUE(Shared<GameplayData>().m_TutorialMod);

    Start();
    // The tutorial has been offered once, so the second start goes on to the first day's reward,
    // which is day 0.
    EXPECT_EQ(m_Driver->Screens(), (Names{"MainMenuUI", "DailyRewardUI"}));
    EXPECT_EQ(Storage().m_DayNumInGame, 0);
}

/// The turn of the first piece of that screen that turns by itself.
float TurnOf(std::string_view screen, bool spins) {
    // The screen must be open and own a piece of the wanted kind, as neither result is checked
    // before use.
    const Object& root = *UISystem::FindOpenUIByName(screen);
    // The cast gives both arms of the conditional the same pointer type.
    const Component* turner = spins ? static_cast<const Component*>(root.Find<Spin>()) : root.Find<UIAnimationLoop>();
    return turner->Owner().rotation.z;
}

TEST_F(HubTest, WhatAdornsTheHubHoldsStillUnderADialogWhileTheDialogMovesAndGoesOnOnceItCloses) {
    Start();
    ASSERT_EQ(m_Driver->Screens(), (Names{"MainMenuUI", "UIMessage_A"}));
    struct Look {
        float scenery, beam, rays;
    };
    // Drawn as the window draws every frame, since covering is learnt from what is drawn.
    const auto look = [&](bool withDialog) {
        for (int frame = 0; frame < 20; ++frame) {
            m_Driver->Frame();
            m_Driver->TheGame().Compose();
        }
        // The rays belong to the dialog and cannot be looked up once it has closed, so 0 takes
        // their place.
        return Look{SceneryTime(), TurnOf("MainMenuUI", false), withDialog ? TurnOf("UIMessage_A", true) : 0};
    };
    // This result is dropped on purpose. The hub learns that it is covered from frames already
    // drawn, so it may still move during the first of these twenty.
    look(true);
    const Look covered = look(true), later = look(true);
    EXPECT_EQ(later.scenery, covered.scenery) << "the stadium's drift, flags and weather";
    EXPECT_EQ(later.beam, covered.beam) << "the hub's spotlights";
    EXPECT_NE(later.rays, covered.rays) << "the dialog's own rays";

    Tap("BtnClick:no");
    // The two looks are taken in this order, twenty frames apart, so any motion shows as a
    // difference between them.
    const Look open = look(false), afterwards = look(false);
    EXPECT_GT(afterwards.scenery, open.scenery);
    EXPECT_NE(afterwards.beam, open.beam);
}

TEST_F(HubTest, ALoopThatRestsBetweenMotionsGoesOnWithoutAJumpOnceADialogCloses) {
    Start();
    const Object& hub = *UISystem::FindOpenUIByName("MainMenuUI");
    const Object& ball = hub.Find<UIAnimLoop_RotateA>()->Owner();
    float turn = ball.rotation.z, largest = 0;
    const auto draw = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            m_Driver->Frame();
            m_Driver->TheGame().Compose();
            // std::exchange stores the new angle and returns the old one, so this is the turn made
            // in a single frame, and largest keeps the greatest of them.
            largest = std::max(largest, std::abs(ball.rotation.z - std::exchange(turn, ball.rotation.z)));
        }
    };
    // Long enough under the dialog for the loop's own time to be well into a motion had it run on.
    draw(257);
    Tap("BtnClick:no");
    // Frames drawn under the dialog no longer count, but turn keeps its angle from before the tap.
    // A jump made while the dialog closes is therefore still caught by the first frame drawn next.
    largest = 0;
    draw(400);
    constexpr float kMostDegreesAFrame = 3;
    EXPECT_LE(largest, kMostDegreesAFrame);
}

TEST_F(HubTest, AnEndedDayIsCountedByAnOpeningAfterTheScenesFirstSecondAndOfferedByTheNext) {
    struct Opening {
        double hoursLater;
        bool atSceneStart;
        int day;
        bool offered;
    };
    StartAsRegular();
    Storage().m_DayNumInGame = 8;

    // The 25 hours are not counted by the opening at scene start. The next opening counts them,
    // taking day 8 to 9, and the one after offers the reward, once. Another 23 hours are too few,
    // but 2 more make 25, and day 9 wraps round to 0. The last step shows that an opening at scene
    // start can still offer a day counted earlier.
    for (int step = 0; const auto [hoursLater, atSceneStart, day, offered] : {Opening{25, true, 8, false},
                                                                              {0, false, 9, false},
                                                                              {0, false, 9, true},
                                                                              {0, false, 9, false},
                                                                              {23, false, 9, false},
                                                                              {2, false, 0, false},
                                                                              {0, true, 0, true}}) {
        SCOPED_TRACE(step++);
        MoveClock(hoursLater);
        if (atSceneStart) {
            Start();
        } else {
            // An opening counts an ended day only when the scene is past its first second.
            m_Driver->Wait(kPastFirstCheck);
            ReopenHub();
        }
        EXPECT_EQ(m_Driver->IsShown("DailyRewardUI"), offered);
        EXPECT_EQ(Storage().m_DayNumInGame, day);
    }
}

TEST_F(HubTest, TheNewsOfTheDayWaitsWhileAnEndedDayIsCountedAndMayComeWithItsReward) {
    StartAsRegular();
    CheckDailyMatch::m_Main->m_GotMatchData = true;
    MoveClock(25);
    m_Driver->Wait(kPastFirstCheck);

    // The first opening counts the ended day and shows nothing else, though the match data is
    // already there. The second brings the reward and the match together.
    for (const Names& expected : {Names{"MainMenuUI"}, Names{"MainMenuUI", "DailyRewardUI", "DailyMatchUI"}}) {
        ReopenHub();
        EXPECT_EQ(m_Driver->Screens(), expected);
    }
}

TEST_F(HubTest, TheMatchOfTheDayAndThenTheMessageAreEachShownOnceARun) {
    StartAsRegular();
    // Both are ready from the beginning, yet each opening shows one of them, the match first. The
    // third opening finds nothing left to show.
    CheckDailyMatch::m_Main->m_GotMatchData = CheckServerMessage::m_Main->m_GotData = true;

    for (const Names& expected :
         {Names{"MainMenuUI", "DailyMatchUI"}, Names{"MainMenuUI", "DailyMessageUI"}, Names{"MainMenuUI"}}) {
        ReopenHub();
        EXPECT_EQ(m_Driver->Screens(), expected);
    }
}

TEST_F(HubTest, ReturnsToOneCompetitionUnderThePopUpsOfThatOpening) {
    StartAsRegular();
    auto& gameplay = Shared<GameplayData>();
    // Two competitions are marked at once, but one opening may return to just one of them. The cup
    // wins, and the clan mark is cleared as well, so it cannot send a later opening elsewhere.
    gameplay.m_PlayerOfflineCupMatch = gameplay.m_IsClanMatch = true;
    Storage().m_GotDailyReward = false;

    ReopenHub();
    EXPECT_EQ(m_Driver->Screens(), (Names{"OfflineCupUI", "DailyRewardUI"}));
    EXPECT_FALSE(gameplay.m_IsClanMatch);
    m_Driver->Wait(kSettle);
    EXPECT_TRUE(m_Driver->CanTap("BtnGetReward"));
    // Back closes the reward on top and leaves the cup screen beneath it open.
    PressBack();
    EXPECT_EQ(m_Driver->Screens(), Names{"OfflineCupUI"});
}

TEST_F(HubTest, EveryWayOutAndBackEndsAtExactlyOneHub) {
    StartAsRegular();
    const std::vector<Names> ways{{"BtnPlayerSquad"},
                                  {"BtnStadium"},
                                  {"BtnStore"},
                                  {"BtnAchievements"},
                                  {"Btn_PlayerInfo"},
                                  {"BtnLeagues"},
                                  {"BtnOfflinePractice"},
                                  {"XPBarClick"},
                                  {"Btn_LeaderBoard"},
                                  {"BtnDailyCup"},
                                  {"ShowCoinShopUI:0"},
                                  {"BtnStadium", "ShowCoinShopUI:1"},
                                  {"BtnOfflinePractice", "BtnAdd"}};
    for (const Names& taps : ways) {
        SCOPED_TRACE(taps.front() + " to " + taps.back());
        for (const std::string& button : taps) Tap(button);
        // Without this check, a button that did nothing would pass, since the hub would already
        // stand alone.
        EXPECT_NE(m_Driver->Screens(), Names{"MainMenuUI"});
        // Back is pressed until the hub stands alone and no further, with three presses as the
        // limit for ways that open more than one screen.
        for (int press = 0; press < 3 && m_Driver->Screens() != Names{"MainMenuUI"}; ++press) PressBack();
        ASSERT_EQ(m_Driver->Screens(), Names{"MainMenuUI"});
    }

    // Opening the hub while it is already open must not put a second one on top.
    m_Driver->Open("MainMenuUI");
    m_Driver->Frame();
    EXPECT_EQ(m_Driver->Screens(), Names{"MainMenuUI"});
}

TEST_F(HubTest, WithoutAServerTheOnlineButtonSaysSoAndWorksAgain) {
    StartAsRegular();
    // The second round proves that the button works again after the message has been closed.
    for (int press = 0; press < 2; ++press) {
        Tap("BtnMultiplayer");
        ASSERT_TRUE(m_Driver->WaitFor([&] { return m_Driver->Shows(Localize("hub.no-server")); }));
        Tap("BtnClick:ok");
        EXPECT_EQ(m_Driver->Screens(), Names{"MainMenuUI"});
    }
}

TEST_F(HubTest, TheClanButtonsWaitForNoVersionCheck) {
    StartAsRegular();
    CheckVersion& check = *CheckVersion::m_Main;
    ASSERT_TRUE(m_Driver->WaitFor([&] { return check.m_GotVersion; }));
    // The check is allowed to finish before its flag is wiped. Otherwise its answer could come in
    // later and set the flag again, and the test would no longer show that the clan buttons do
    // without it.
    check.m_GotVersion = false;
    Shared<PlayerData>().m_PlayerEmail = "sara@example.org";

    Tap("BtnRozedeFight");
    ASSERT_TRUE(m_Driver->WaitFor([&] { return m_Driver->Shows(MessageText(80)); }));
    EXPECT_FALSE(m_Driver->Shows(Localize("hub.no-server")));
    Tap("BtnClick:ok");
    Tap("BtnRozede");
    m_Driver->Until("RozedeMainUI");
    EXPECT_FALSE(m_Driver->IsShown("MainMenuUI"));
}

TEST_F(HubTest, OnlinePlayNeedsTheCurrentVersionAndTheFee) {
    StartAsRegular();
    CheckVersion& check = *CheckVersion::m_Main;
    ASSERT_TRUE(m_Driver->WaitFor([&] { return check.m_GotVersion; }));
    Shared<PlayerData>().m_PlayerEmail = "sara@example.org";
    Storage().Coin = 49;

    // An answer has come, but it does not say that the version is current. That is judged before
    // the fee, so message 11 appears even though 49 coins are too few to play.
    check.m_Answered = true;
    Tap("BtnMultiplayer");
    EXPECT_TRUE(m_Driver->Shows(MessageText(11)));
    Tap("BtnClick:exit");

    check.m_CurrectVersion = true;
    Tap("BtnMultiplayer");
    m_Driver->Until("UIMessage_B");
    Tap("BtnClick:ok");
    // Accepting the message about the missing coins leads to the shop, with the hub closed behind
    // it.
    EXPECT_EQ(m_Driver->Screens(), Names{"CoinShopUI"});
}

TEST_F(HubTest, AScreenOpenedWhileTheHubWaitsForTheServerIsNotLeftBehind) {
    StartAsRegular();
    CheckVersion& check = *CheckVersion::m_Main;
    ASSERT_TRUE(m_Driver->WaitFor([&] { return check.m_GotVersion; }));
    check.m_Answered = check.m_CurrectVersion = true;
    Shared<PlayerData>().m_PlayerEmail = "sara@example.org";

    Tap("BtnMultiplayer");
    // This tap lands while the hub is still waiting for the server, so the achievements screen
    // opens in between. Both it and the hub have to be gone when the match page arrives.
    m_Driver->Tap("BtnAchievements");
    m_Driver->Until("FindMatchUI");
    EXPECT_FALSE(m_Driver->IsShown("AchievementsUI") || m_Driver->IsShown("MainMenuUI"));
}

// What holds still is found as the frame is drawn.
TEST_F(HubTest, TheFindMatchPageLeavesTheStadiumInViewDriftingAsItsOwnPicturesMove) {
    StartAsRegular();
    const Object& stranger = UISystem::ShowUI(FindMatchUI::kName)->Find<SwingLinear>()->Owner();
    const auto draw = [&](float seconds) {
        for (float shown = 0; shown < seconds; shown += DeltaTime()) {
            m_Driver->Frame();
            m_Driver->TheGame().Compose();
        }
    };
    // The page is first given time to arrive, so that the positions compared afterwards differ
    // through its lasting motion and not through its entrance.
    draw(kSettle);
    const double scenery = Shared<Clock>().sceneryTime;
    const Vec3 floated = stranger.position;
    draw(1);
    EXPECT_GT(Shared<Clock>().sceneryTime, scenery) << "the stadium in view behind the page";
    EXPECT_NE(stranger.position, floated) << "the page's own pictures stopped with it";
}

TEST_F(HubTest, TheShopsDailyRewardCardOnlySaysThatTheHubOffersIt) {
    StartAsRegular();
    Tap("ShowCoinShopUI:1");
    EXPECT_TRUE(m_Driver->Shows(Shared<Localization>().Text("shop.daily")));
    // The first card is there to be read and cannot be tapped, while the next one leads to the
    // achievements.
    EXPECT_FALSE(m_Driver->CanTap("BtnEarn:0"));
    Tap("BtnEarn:1");
    EXPECT_TRUE(m_Driver->IsShown("AchievementsUI"));
}

// A player who comes back to the hub taps where its buttons stand, while the new hub's rows still slide in.
TEST_F(HubTest, AButtonOfAHubThatIsStillArrivingTakesATapWhereItWillRest) {
    StartAsRegular();
    Tap("BtnStore");
    Tap("BtnClose");
    m_Driver->Wait(kSettle);
    // Kept in a variable because shop is an iterator into it.
    const auto elements = m_Driver->Elements();
    const auto shop = std::ranges::find(elements, std::string("BtnStore"), &Driver::VisibleElement::name);
    ASSERT_NE(shop, elements.end());
    // Measured after the hub has settled, on a first visit to the shop. The second visit then
    // touches this same point one frame after the shop closes, when the button itself may still be
    // elsewhere.
    const Vec2 resting = shop->rect.Centre();

    Tap("BtnStore");
    m_Driver->Tap("BtnClose");
    m_Driver->Frame();
    // Press and lift are put in separate frames so that the game sees each of them.
    m_Driver->Touch(kMousePointer, resting);
    m_Driver->Frame();
    m_Driver->Lift(kMousePointer);
    m_Driver->Frame();
    EXPECT_TRUE(m_Driver->IsShown("CoinShopUI"));
}

TEST_F(HubTest, EverySmallButtonCarriesItsEnglishTitleUnderThePersianOne) {
    StartAsRegular();
    m_Driver->Wait(kSettle);
    const auto english = [](const char* id) {
        std::string text = Shared<Localization>().TextIn("EN", id);
        // Taking the character as unsigned matters, because std::toupper is undefined for negative
        // values other than EOF.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
        return text;
    };
    for (const char* id : {"hub.practice", "hub.clan-fight", "hub.tutorial", "hub.daily-cup", "free.coins",
                           "hub.rewards", "hub.squad", "hub.stadium", "hub.shop", "hub.ranking", "hub.achievements"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(m_Driver->Shows(english(id)));
    }
    Tap("SelectNextLanguage");
    // Once English is the chosen language, the extra title in capitals is no longer drawn.
    EXPECT_FALSE(m_Driver->Shows(english("hub.tutorial")));
}

TEST_F(HubTest, LanguageMuteAndRatingTakeEffectAtOnceAndLast) {
    StartAsRegular();
    // The order counts: the first exit asks for a rating, and answering yes must not quit the
    // game. After that answer the rating button is gone and the next exit quits at once.
    for (const char* button : {"SelectNextLanguage", "BtnMusicMute", "BtnExit", "BtnClick:yes"}) Tap(button);
    const std::string team = Shared<Contents>().m_Kits[0].m_TitleEnglish;
    EXPECT_TRUE(m_Driver->Shows(team));
    EXPECT_FALSE(Shared<Scene>().IsQuitRequested());

    // Starting again shows that the language and the muting were saved and did not just change the
    // running game.
    Start();
    m_Driver->Wait(kSettle);
    EXPECT_TRUE(m_Driver->Shows(team));
    EXPECT_TRUE(Storage().MuteMusic);
    EXPECT_FALSE(m_Driver->CanTap("BtnComment"));
    m_Driver->Tap("BtnExit");
    EXPECT_TRUE(Shared<Scene>().IsQuitRequested());
}

TEST_F(HubTest, TheTabBarKeepsOneTabOpenAndGoesWithIt) {
    StartAsRegular();
    // The override has to be in place before the tab bar opens, as it decides which tab comes up
    // first.
    Shared<UIData>().m_UseOverrideTab = true;
    Shared<UIData>().m_OverrideTabNum = 2;
    m_Driver->Open("MainMenuTabsUI");
    m_Driver->Frame();
    EXPECT_EQ(m_Driver->Screens(), (Names{"MainMenuTabsUI", "StadiumUI"}));

    Tap("SelectTab:3");
    EXPECT_EQ(m_Driver->Screens(), (Names{"MainMenuTabsUI", "CoinShopUI"}));
    Tap("SelectTab:4");
    PressBack();
    // Back takes the tab bar away together with its open tab, so the hub is alone again.
    EXPECT_EQ(m_Driver->Screens(), Names{"MainMenuUI"});
}

TEST_F(HubTest, TheOlderLobbysStoreOpensTheShopOnCoinsWithoutATabBar) {
    StartAsRegular();
    m_Driver->Open("ConnectLobbyUI");
    m_Driver->Wait(kSettle);
    UISystem::FindOpenUIByName("ConnectLobbyUI")->Get<ConnectLobbyUI>()->ShowStore();
    m_Driver->Frame();
    EXPECT_EQ(m_Driver->Screens(), Names{"CoinShopUI"});
    // The open tab is checked as well, because the list of screens does not tell coins from any
    // other tab of the shop.
    EXPECT_EQ(CoinShopUI::m_Current->Owner().Get<UITabControl>()->m_CurrentTab, shop_tab::kCoins);
}

}  // namespace
}  // namespace pelmora::test
