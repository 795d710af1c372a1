/*
 * Tests online play from the lobby to the end of a match, with the game on one side, a hand-driven
 * client on the other and the real server between them. GoOnline brings the game into the lobby,
 * ConnectRival signs the opponent in, and the invitation helpers lead on to a match. The tests
 * then compare the frames that the rival receives, the screens, and the coins before and after.
 * Waits for the server run in real time through Await, while the lobby's own timers are passed
 * with the driver's Wait.
 */
#include <nlohmann/json.hpp>

#include "data/scene_names.h"
#include "match/soccer_game_control.h"
#include "menus/backdrop/squad_customize.h"
#include "online/client_control.h"
#include "online/lobby/online_lobby_control.h"
#include "online/match_control.h"
#include "online/monitor/log_client_control.h"
#include "online/screens/find_match_ui.h"
#include "support/served_journey_test.h"
#include "support/test_client.h"
#include "ui/ui_data.h"

namespace pelmora::test {
namespace {

constexpr int kRivalId = 77777, kCoins = DataStorage::kStartingCoins, kFee = OnlineLobbyControl::kEntryFee,
              kLosersPay = 5;
// Contains * and %, the marks that also divide the frames, as well as letters beyond ASCII, so the
// name shows whether a card survives its way through the protocol.
constexpr const char* kRivalName = "علی*100%77777";

/// The game against the real server, with an opponent whose frames the test writes and reads by hand.
class OnlineLobbyTest : public ServedJourneyTest {
protected:
    void SetUp() override {
        StartAsRegular();
        // The tests invite this player by his id, so none may start before he has one.
        Await([] { return Shared<PlayerData>().m_UserID != 0; });
        Storage().m_DailyMatchMenuUI = true;
        Storage().PowerCounts[power::kFreeze] = 1;
        // Field 1 and ball 2 differ from the rival's 3 and 4, so a test can tell whose were used.
        Storage().m_FieldNumber = 1;
        Storage().m_BallNumber = 2;
    }

    /// In real time, so that the game does not hurry past what is still on the wire.
    void Await(const std::function<bool()>& condition) {
        // Real time holds only for the wait. If the condition is not met within the limit, the
        // exception ends the test.
        m_Driver->SetRealtime(true);
        if (!m_Driver->WaitFor(condition, 30)) throw DriverError("waited in vain");
        m_Driver->SetRealtime(false);
    }
    void AwaitScreen(const std::string& screen) {
        Await([&] { return m_Driver->IsShown(screen); });
    }

    void GoOnline() {
        // Emptied first, so that the wait below cannot be met by a line from an earlier visit, and
        // so that TimesSent counts from here.
        m_Log.Clear();
        m_Driver->Tap("BtnMultiplayer");
        m_Driver->Until("FindMatchUI");
        Await([&] { return m_Log.Has(":verrrrr"); });
        m_Driver->Tap("BtnPower:1");
    }

    // Takes the card of CardFrame from its first brace on and replaces some entries. The numbers
    // are chosen to be recognised: the tests look for the squad 11, 4, 5, for kit 9, field 3, ball
    // 4 and the given picture. A second call replaces the former connection.
    TestClient& ConnectRival(int picture = 5) {
        const std::string frame = CardFrame(kRivalId);
        auto card = nlohmann::json::parse(frame.substr(frame.find('{')));
        card.update({{"Pl", {11, 4, 5}}, {"Ki", 9}, {"Fi", 3}, {"Ba", 4}, {"Av", picture}});
        m_Rival.emplace(m_Services.GameServerUrl()).Send("p*gpd%" + card.dump());
        // Waits for the server's answer to the card, so that the rival is known there before he
        // invites or is invited.
        RivalHears("n*vn");
        return *m_Rival;
    }
    /// The next frame that begins so.
    std::string RivalHears(std::string_view beginning) {
        for (;;) {
            std::string frame = m_Rival->Next();
            // Frames that begin otherwise are dropped for good. A closed connection ends the
            // search too, so the caller's comparison fails instead of the loop going on.
            if (frame.starts_with(beginning) || frame == TestClient::kClosed) return frame;
        }
    }

    void InviteTheGame() {
        m_Rival->Send(fmt::format("n*fi%{}", Shared<PlayerData>().m_UserID));
        Await([&] { return m_Driver->CanTap("Btn_AcceptInvite"); });
    }
    void AwaitMatch() {
        Await([&] { return m_Driver->SceneName() == kMatchScene; });
    }
    // The one who accepts plays as side 1, and the inviter as side 0.
    void PlayAsSideOne() {
        GoOnline();
        ConnectRival();
        InviteTheGame();
        m_Driver->Tap("Btn_AcceptInvite");
        AwaitMatch();
    }

    int TimesLogged(const std::string& line) const {
        int count = 0;
        // Moves on by one character after each find, and stops when none is left.
        for (auto at = m_Log.Text().find(line); at != line.npos; at = m_Log.Text().find(line, at + 1)) ++count;
        return count;
    }
    // The bracket after the frame is left open on purpose: TimesSent("") counts every message,
    // while TimesSent("n*fm)") counts only those that consist of just that.
    int TimesSent(const std::string& frame) const { return TimesLogged("Sent Message! (" + frame); }

    static DataStorage& Storage() { return Shared<DataStorage>(); }
    static GameplayData& Gameplay() { return Shared<GameplayData>(); }
    static OpponentData& Opponent() { return Shared<OpponentData>(); }

    std::optional<TestClient> m_Rival;
};

// The first invitation is declined and the second accepted, which shows that a refusal leaves the
// lobby usable.
TEST_F(OnlineLobbyTest, AnInvitedPlayerPaysOnceAndBringsHisBallToTheInvitersStadium) {
    GoOnline();
    // A second start while the connection is up must not send the card again, which the count
    // below confirms.
    ClientControl::Current->StartConnection();
    ConnectRival();
    InviteTheGame();
    EXPECT_TRUE(m_Driver->Shows(kRivalName));
    m_Driver->Tap("Btn_CancelInvite");
    EXPECT_EQ(TimesSent(""), 1) << "only the card, and that once";

    InviteTheGame();
    m_Driver->Tap("Btn_AcceptInvite");
    AwaitMatch();
    // Side 1, the rival's field 3 and the game's own ball 2.
    EXPECT_EQ(std::tuple(Gameplay().m_MyTeam, Gameplay().m_FieldNum, Gameplay().m_BallNum), std::tuple(1, 3, 2));
    EXPECT_EQ(Opponent().m_PlayerName, kRivalName);
    EXPECT_EQ(Opponent().m_PlayersNum, (SquadNumbers{11, 4, 5}));
    EXPECT_EQ(Opponent().m_PlayerAvatarSprite, Shared<Contents>().m_PlayerAvatars[5]);
    // The rival invited, so he is side 0, and that team has to wear the kit from his card.
    EXPECT_EQ(SoccerGameControl::m_Main->m_Teams[0]->m_KitData, &Shared<Contents>().m_Kits[9]);
    // Loaded again, so that the fee is looked for in what was saved and not only in memory.
    Storage().LoadData();
    EXPECT_EQ(Storage().Coin, kCoins - kFee);
}

// The rival's picture is not from the usual set here: the checks at the end want a sprite that is
// present, yet is none of m_PlayerAvatars.
TEST_F(OnlineLobbyTest, AnInviterCanCorrectAMistypedIdAndHostsWithTheFriendsBall) {
    GoOnline();
    ConnectRival(kDrawnAvatar);
    m_Driver->Tap("BtnPlayWithFriend");
    EXPECT_TRUE(m_Driver->Shows(std::to_string(Shared<PlayerData>().m_UserID)));
    m_Driver->Tap("m_NameInput");
    m_Driver->Type("7777");
    // Four digits are not enough to invite. The next digit makes 77778, one beside the rival's id,
    // and the answer is a message instead of an invitation.
    EXPECT_FALSE(m_Driver->CanTap("BtnInvitePlayer"));
    m_Driver->Type("8");
    m_Driver->Tap("BtnInvitePlayer");
    Await([&] { return m_Driver->Shows(MessageText(77)); });
    m_Driver->Tap("BtnClick:ok");

    FindMatchUI::Open()->m_NameInput->SetText(std::to_string(kRivalId));
    m_Driver->Tap("BtnInvitePlayer");
    // The game asks by id, but the rival is told the name of the player who invites him.
    EXPECT_EQ(RivalHears("n*fi"), "n*fi%" + Shared<PlayerData>().m_PlayerName);
    m_Rival->Send("n*fai");
    AwaitMatch();
    // The reverse of the accepted invitation: side 0 and the game's own field 1, with the friend's
    // ball 4.
    EXPECT_EQ(std::tuple(Gameplay().m_MyTeam, Gameplay().m_FieldNum, Gameplay().m_BallNum), std::tuple(0, 1, 4));
    EXPECT_TRUE(Opponent().m_PlayerAvatarSprite);
    EXPECT_EQ(std::ranges::count(Shared<Contents>().m_PlayerAvatars, Opponent().m_PlayerAvatarSprite), 0);
}

// Calls the senders directly, with values at which formatting is delicate, and compares the frames
// to the letter.
TEST_F(OnlineLobbyTest, MatchEventsGoOutInTheirExactFormAndTheOverlaysLeaveEndsTheMatchForFree) {
    PlayAsSideOne();
    MatchControl& match = *MatchControl::m_Main;
    // Halves go to the even neighbour: -2.5 becomes -2 and 3.5 becomes 4, while 0.4 becomes 0.
    match.SendBallPosition({-2.5f, 3.5f, 0.4f});
    match.SendGiveBall(kNobody, kNobody);
    // A float cannot hold 1234.5678 exactly, so nine digits give 1234.56775. The small number has
    // to appear with an exponent of two digits.
    match.SendShootBall({1234.5678f, -1.25e-7f, 0}, 0);
    match.SendPlayerAction(1, 2, "tackle");
    match.SendScoreMessage(1);
    match.SendPower(2);
    Await([&] { return m_Driver->CanTap("Btn_ShowExitPanel"); });
    m_Driver->Tap("Btn_ShowExitPanel");
    // In spite of its name this button leaves the match: the rival hears g*eg%0 and the menu scene
    // follows.
    m_Driver->Tap("Btn_ExitGameNo");
    // Skips the frames of the lobby. From here on Next is compared directly, so an extra or
    // misplaced frame fails the test.
    RivalHears("n*sm");
    for (const char* frame :
         {"g*bpo%-2x4x0", "g*gb%-1x-1", "g*sb%1234.56775x-1.25E-07x0x0", "g*pa%12xtackle", "g*sc%1", "g*pow%2"}) {
        EXPECT_EQ(m_Rival->Next(), frame);
    }
    EXPECT_EQ(RivalHears("g*eg"), "g*eg%0");
    Await([&] { return m_Driver->SceneName() == kMenuScene; });
    Storage().LoadData();
    EXPECT_EQ(Storage().Coin, kCoins - kFee) << "the overlay's way out costs nothing";
}

// The rival sends 30 goals in all, 25 in play and 5 after the end. Just one may count, and the
// rest may leave only a single line in the log.
TEST_F(OnlineLobbyTest, ALyingOpponentGetsOneGoalForEachGoalSequenceAndNoneAfterTheEnd) {
    PlayAsSideOne();
    Await([] { return SoccerGameControl::m_Main->m_GameState == GameStates::Match; });
    const auto send = [&](const char* frame, int times) {
        for (int i = 0; i < times; ++i) m_Rival->Send(frame);
    };
    m_Log.Clear();
    send("g*sc%0", 20);
    send("g*sc%1", 5);
    // The first goal has to stand before the end is sent, or the result would depend on how the
    // frames fall.
    Await([] { return SoccerGameControl::m_Main->m_Teams[0]->m_Score > 0; });
    m_Driver->Wait(0.5f);
    send("g*eg%0", 1);
    send("g*sc%0", 5);
    AwaitScreen("SoccerEndUI");
    m_Driver->Wait(1);

    EXPECT_TRUE(m_Driver->Shows("1 - 0"));
    // The player is side 1 and loses 1 - 0, so he pays the fee and receives the loser's share.
    EXPECT_EQ(Storage().Coin, kCoins - kFee + kLosersPay);
    EXPECT_EQ(TimesLogged("Ignored: a goal"), 1);
}

TEST_F(OnlineLobbyTest, SevenUnansweredRequestsEndInAFreeMatchAgainstTheComputer) {
    GoOnline();
    m_Driver->Tap("BtnStartSearch");
    // Asks for a search while one is running. If it started another, more than 7 requests would be
    // counted below.
    OnlineLobbyControl::m_Main->StartFindMatch();
    m_Driver->Wait(6.8f);
    // Requests go out at about one a second: after 6.8 seconds the search is still open, and after
    // 7.2 the seventh has gone unanswered and the computer takes over.
    EXPECT_FALSE(OnlineLobbyControl::m_Main->m_FoundMatch);
    m_Driver->Wait(0.4f);
    EXPECT_EQ(TimesSent("n*fm)"), 7);
    EXPECT_TRUE(m_Driver->Shows(Opponent().m_PlayerName));
    EXPECT_EQ(SquadCustomize::Opponent().m_KitNum, Opponent().m_KitNum);

    m_Driver->Wait(2);
    EXPECT_EQ(m_Driver->SceneName(), kMatchScene);
    EXPECT_EQ(Gameplay().m_GameMode, GameModes::MultiplayerAI);
    // The match against the computer takes no fee. The connection then closes, and must do so
    // without the message for a lost one.
    EXPECT_EQ(Storage().Coin, kCoins);
    Await([] { return !ClientControl::Current->m_IsConnected; });
    EXPECT_FALSE(m_Driver->IsShown("UIMessage_A"));
}

TEST_F(OnlineLobbyTest, LeavingAsThePairingArrivesCostsNothing) {
    GoOnline();
    ConnectRival();
    InviteTheGame();
    // The handlers are called directly and no frame of the game is asked for between them. The
    // rival already has the pairing, so BtnExit comes at the moment when the game is about to
    // learn of it.
    FindMatchUI::Open()->Btn_AcceptInvite();
    RivalHears("n*sm");
    FindMatchUI::Open()->BtnExit();
    // The rival has to be told, since for him the match had already been made.
    EXPECT_EQ(RivalHears("n*od"), "n*od");
    Await([] { return !ClientControl::Current->m_IsConnected; });
    EXPECT_EQ(m_Driver->Screens(), std::vector<std::string>{"MainMenuUI"});
    EXPECT_EQ(Storage().Coin, kCoins);
}

TEST_F(OnlineLobbyTest, AnOpponentWhoLeavesBeforeTheMatchIsSetUpStillEndsIt) {
    GoOnline();
    ConnectRival();
    InviteTheGame();
    FindMatchUI::Open()->Btn_AcceptInvite();
    RivalHears("n*sm");
    m_Rival->Socket().Close();
    // Waits until the closing is complete before the game gets its next frames, so that it meets
    // the pairing and the loss together.
    RivalHears(TestClient::kClosed);
    AwaitScreen("SoccerEndUI");
    EXPECT_TRUE(Gameplay().m_LostConnection);
}

TEST_F(OnlineLobbyTest, TheWayToTheShopEndsTheSearchAndTheConnection) {
    GoOnline();
    m_Driver->Tap("BtnStartSearch");
    m_Driver->Tap("BtnAdd");
    Await([] { return !ClientControl::Current->m_IsConnected; });
    // Longer than the 7 seconds after which an unanswered search turns into a match. Had the
    // search gone on, the shop would not be the only screen left.
    m_Driver->Wait(10);
    EXPECT_EQ(m_Driver->Screens(), std::vector<std::string>{"CoinShopUI"});
}

TEST_F(OnlineLobbyTest, AServerThatWantsAnotherVersionAsksForAnUpdateAndNothingElse) {
    // The hub's own check has passed by then: the server was updated in between.
    m_Driver->Tap("BtnMultiplayer");
    m_Driver->Until("FindMatchUI");
    m_Driver->TheDevice().m_AppVersion = "0.9";
    AwaitScreen("UIMessage_B");
    Await([] { return !ClientControl::Current->m_IsConnected; });
    EXPECT_TRUE(m_Driver->Shows(MessageText(11)));
    m_Driver->Tap("BtnClick:exit");
    // The closed connection must not add a message of its own to the request for an update.
    EXPECT_EQ(m_Driver->Screens(), std::vector<std::string>{"MainMenuUI"});
}

TEST_F(OnlineLobbyTest, ADroppedOrDeadConnectionLeadsBackToTheHubAndEndsTheSearch) {
    // Hands the frame to the client as if it had come from the server, while the real connection
    // is still up.
    const auto dropped = [] { ClientControl::Current->HandleMessage("n*cl"); };
    const auto askFriend = [&] {
        OnlineLobbyControl::m_Main->FindFriend(std::to_string(kRivalId));
        // The loss is to fall into a running request, so the rival must have received it first.
        RivalHears("n*fi");
    };
    const auto searchQuickly = [&] {
        m_Driver->Tap("BtnStartSearch");
        // The log was emptied in GoOnline, so a request from an earlier round does not count.
        Await([&] { return TimesSent("n*fm)") > 0; });
    };
    // The round that kills the server has to be the last, since nothing starts it again and no
    // later round could go online.
    const std::pair<std::function<void()>, std::function<void()>> kSearchesAndLosses[] = {
        {askFriend, dropped}, {searchQuickly, dropped}, {searchQuickly, [&] { m_Services.Server().Kill(); }}};
    ConnectRival();
    for (const auto& [search, lose] : kSearchesAndLosses) {
        GoOnline();
        search();
        lose();
        AwaitScreen("UIMessage_A");
        m_Driver->Tap("BtnClick:ok");
        EXPECT_EQ(m_Driver->Screens(), std::vector<std::string>{"MainMenuUI"});
        // Each round has to end idle, with only the hub shown, as the next one goes online from
        // there.
        EXPECT_EQ(OnlineLobbyControl::m_Main->m_State, OnlineLobbyControl::kIdle);
        // Nothing plays against the computer behind the player's back.
        m_Driver->Wait(10);
        EXPECT_EQ(m_Driver->Screens(), std::vector<std::string>{"MainMenuUI"});
        EXPECT_NE(m_Driver->SceneName(), kMatchScene);
    }
}

TEST_F(OnlineLobbyTest, TheMonitorCountsPlayersOverAConnectionOfItsOwn) {
    GoOnline();
    ConnectRival();
    m_Driver->Open("LogUI");
    // The game and the rival make 2; the monitor's own connection is not counted.
    Await([&] { return m_Driver->Shows("Online Players : 2"); });
    // Broken text has to be survived. The envelope after it is well formed and ends the monitor's
    // connection, but not the one the game plays over.
    LogClientControl::Current->HandleMessage("[not an envelope");
    LogClientControl::Current->HandleMessage(R"({"t":"ConnectionLost","d":""})");
    Await([] { return !LogClientControl::Current->m_IsConnected; });
    EXPECT_TRUE(ClientControl::Current->m_IsConnected);
}

TEST_F(OnlineLobbyTest, TheOlderLobbySignsUpAGuestUnlocksFriendsAndFindsAMatch) {
    // Without an address the player counts as not signed up, and the quick match stays locked
    // until a guest account is made.
    Shared<PlayerData>().m_PlayerEmail.clear();
    m_Driver->Open("ConnectLobbyUI");
    m_Driver->Wait(0.5f);
    EXPECT_FALSE(m_Driver->CanTap("Btn_QuickMatch"));
    ClientControl::Current->StartConnection();
    Await([&] { return m_Driver->CanTap("CreateRandomUser"); });
    m_Driver->Tap("CreateRandomUser");
    Await([&] { return m_Driver->CanTap("Btn_ShowInviteFriend"); });
    EXPECT_TRUE(Shared<PlayerData>().m_PlayerEmail.starts_with("Guest"));

    // The first tap on the friend button leads to the offer of a video, and after that has been
    // watched the second one opens the panel. The order of the taps is therefore part of the test.
    for (const char* button : {"Btn_ShowInviteFriend", "BtnClick:watchvideo", "BtnClick:ok", "Btn_ShowInviteFriend",
                               "Btn_CloseFindFriendPanel", "Btn_QuickMatch"}) {
        m_Driver->Tap(button);
    }
    ConnectRival();
    // The rival repeats his request at every look, so it does not matter which of the two begins
    // to search first.
    Await([&] {
        m_Rival->Send("n*fm");
        return m_Driver->SceneName() == kMatchScene;
    });
    // Multiplayer and not MultiplayerAI: the rival was found, and the computer did not step in.
    EXPECT_EQ(Gameplay().m_GameMode, GameModes::Multiplayer);
}

}  // namespace
}  // namespace pelmora::test
