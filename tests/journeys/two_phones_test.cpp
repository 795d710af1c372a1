#include <fstream>

#include <gtest/gtest.h>

#include "data/data_storage.h"
#include "data/gameplay_data.h"
#include "support/local_services.h"
#include "support/phone.h"
#include "support/slow_link.h"

namespace pelmora::test {
namespace {

using nlohmann::json;

constexpr int kAfterFee = DataStorage::kStartingCoins - 50, kWin = 100, kDraw = 40, kLoss = 5, kLeavingFee = 50;
/// Seconds on the match's clock.
constexpr int kLate = 40, kPastTheEnd = 1000;
/// Where the ball is behind the line of goal 0, which side 1 attacks.
constexpr int kInGoalZero = -690;

/// How something that the other phone drives moves on this one.
class Track {
public:
    /// Whatever moves faster than `topSpeed` has jumped.
    explicit Track(float topSpeed) : m_TopSpeed(topSpeed) {}

    void Step(const json& from, const json& to, float seconds) {
        const float step = glm::distance(Vec2(from["x"].get<float>(), from["y"].get<float>()),
                                         Vec2(to["x"].get<float>(), to["y"].get<float>()));
        (step <= m_TopSpeed * seconds ? m_Glided : m_Jumped) += step;
    }

    bool HasMoved() const { return m_Glided + m_Jumped > 400; }
    /// There are some jumps: a busy machine holds a phone up, and both may take the ball before either hears of it.
    void ExpectSmooth() const { EXPECT_GT(m_Glided, m_Jumped); }

private:
    float m_TopSpeed, m_Glided = 0, m_Jumped = 0;
};

/// Follows a match as one phone shows it.
struct Spectator {
    Phone& phone;
    int side = phone.Get("GameplayData.m_MyTeam");
    json last = phone.Get("match");
    float kickOff = 0;
    Track opponents{1200}, ball{3500};

    void Look() {
        const json now = phone.Get("match");
        const float seconds = now["time"].get<float>() - last["time"].get<float>();
        if (now["state"] != "Match" || now["score"] != last["score"]) kickOff = now["time"];
        // At a kick-off everybody is put in his place.
        if (seconds > 0 && last["time"] > kickOff + 0.7f && now["time"] > kickOff) {
            ball.Step(last["ball"], now["ball"], seconds);
            for (std::size_t i = 0; i < now["players"].size(); ++i) {
                if (now["players"][i]["team"] != side) opponents.Step(last["players"][i], now["players"][i], seconds);
            }
        }
        last = now;
    }

    bool HasSeenEnough() const {
        return last["time"] > 6 && last["score"] != json{0, 0} && opponents.HasMoved() && ball.HasMoved();
    }
};

/// Two real games and the real server. A test of this class runs in real time.
class TwoPhonesTest : public testing::Test {
protected:
    void GoOnline(std::chrono::milliseconds delay = {}) {
        json settings = json::parse(FileText(m_Services.SettingsFile()));
        if (delay.count() > 0) {
            m_Link.emplace(m_Services.Server().Port(), delay);
            settings["gameServerUrl"] = fmt::format("ws://127.0.0.1:{}/game", m_Link->Port());
        }
        const std::string file = m_Folder.Path() + "/settings.json";
        std::ofstream(file) << settings;

        for (int seed = 1; auto& phone : m_Phones) phone.emplace(file, seed++);
        for (auto& phone : m_Phones) {
            phone->Until("GameplayData.m_CheckCompleteDataTransfer", true);
            phone->Set("DataStorage.PowerCounts", {1, 1, 1, 0, 0});
            phone->Tap("BtnMultiplayer");
        }
        for (auto& phone : m_Phones) {
            phone->Await("the server's greeting", [&] { return phone->HasLogged(":verrrrr"); });
            phone->Tap("BtnPower:1");
        }
    }

    void MeetByQuickSearch() {
        // So the first two requests meet, however slowly a busy machine repeats them.
        Phone::TapTogether({&First(), &Second()}, "BtnStartSearch");
        AwaitKickOff();
    }

    void MeetAsFriends() {
        First().Tap("BtnPlayWithFriend");
        First().Type("m_NameInput", Second().Get("PlayerData.m_UserID").dump());
        First().Tap("BtnInvitePlayer");
        Second().Tap("Btn_AcceptInvite");
        AwaitKickOff();
    }

    void AwaitKickOff() {
        for (auto& phone : m_Phones) {
            phone->Until("match.state", "Match");
            ASSERT_EQ(phone->Get("GameplayData.m_GameMode"), json(GameModes::Multiplayer));
            EXPECT_EQ(phone->Get("DataStorage.Coin"), kAfterFee);
        }
    }

    /// The match lasts for as long as that takes.
    void PlayUntil(const std::string& what, const std::function<bool()>& condition) {
        First().Await(what, [&] {
            for (auto& phone : m_Phones) {
                if (phone->Get("match.time") > kLate) phone->Set("match.time", kLate / 2);
            }
            return condition();
        });
        for (auto& phone : m_Phones) phone->Set("match.autoplay", false);
    }

    Phone& First() { return *m_Phones[0]; }
    Phone& Second() { return *m_Phones[1]; }

    LocalServices m_Services;
    TemporaryFolder m_Folder;
    std::optional<SlowLink> m_Link;
    std::array<std::optional<Phone>, 2> m_Phones;
};

/// Whether they meet as friends, and the delay each way in milliseconds.
using Meeting = std::tuple<bool, int>;

class WholeMatchTest : public TwoPhonesTest, public testing::WithParamInterface<Meeting> {
protected:
    /// Until there has been a goal; then the clocks are put forward to the end.
    void Play() {
        for (auto& phone : m_Phones) phone->Set("match.autoplay", true);
        std::array spectators{Spectator{First()}, Spectator{Second()}};
        PlayUntil("a goal", [&] {
            for (Spectator& spectator : spectators) spectator.Look();
            return std::ranges::all_of(spectators, &Spectator::HasSeenEnough);
        });
        for (const Spectator& spectator : spectators) {
            spectator.opponents.ExpectSmooth();
            spectator.ball.ExpectSmooth();
            spectator.phone.Set("match.time", kPastTheEnd);
        }
        for (auto& phone : m_Phones) phone->Until("SoccerEndUI");
    }
};

TEST_P(WholeMatchTest, BothPhonesSeeTheSameMatchAndPayByItsResult) {
    const auto [asFriends, delay] = GetParam();
    GoOnline(std::chrono::milliseconds(delay));
    ASSERT_NO_FATAL_FAILURE(asFriends ? MeetAsFriends() : MeetByQuickSearch());
    EXPECT_NE(First().Get("GameplayData.m_MyTeam"), Second().Get("GameplayData.m_MyTeam"));
    Play();

    const std::array<int, 2> score = First().Get("match.score");
    const auto winnerOn = [&](Phone& phone) {
        const int announced = phone.Get("GameplayData.m_GameEndResult");
        // A goal that crossed the word of a draw on the wire still decides.
        if (announced != GameplayData::kDraw || score[0] == score[1]) return announced;
        return score[0] > score[1] ? 0 : 1;
    };
    const int winner = winnerOn(First());
    EXPECT_EQ(winnerOn(Second()), winner);

    for (auto& phone : m_Phones) {
        EXPECT_TRUE(phone->Shows(fmt::format("{} - {}", score[0], score[1])));
        EXPECT_FALSE(phone->CanTap("RestartBtn"));
        const int side = phone->Get("GameplayData.m_MyTeam");
        phone->Tap("ExtiBtn");
        phone->Until("MainMenuUI");
        const int reward = winner == GameplayData::kDraw ? kDraw : winner == side ? kWin : kLoss;
        EXPECT_EQ(phone->Get("DataStorage.Coin"), kAfterFee + reward);
        EXPECT_FALSE(phone->IsOpen("UIMessage_A"));
    }
}

INSTANTIATE_TEST_SUITE_P(TwoPhones, WholeMatchTest, testing::Combine(testing::Bool(), testing::Values(0, 150)));

TEST_F(TwoPhonesTest, AGoalInTheLastMomentGivesWayToTheResultAnnounced) {
    GoOnline(std::chrono::milliseconds(300));
    ASSERT_NO_FATAL_FAILURE(MeetByQuickSearch());
    Phone& sideZero = First().Get("GameplayData.m_MyTeam") == 0 ? First() : Second();
    Phone& sideOne = &sideZero == &First() ? Second() : First();

    // Side 0's phone announces a draw; side 1 scores before the word reaches it, and its goal reaches side 0 late.
    sideZero.Set("match.time", kPastTheEnd);
    sideOne.Set("match.ball", {kInGoalZero, 0});
    sideOne.Until("match.score", json{0, 1});
    for (Phone* phone : {&sideZero, &sideOne}) {
        phone->Until("SoccerEndUI");
        EXPECT_TRUE(phone->Shows("0 - 0"));
        EXPECT_EQ(phone->Get("GameplayData.m_GameEndResult"), GameplayData::kDraw);
        EXPECT_EQ(phone->Get("DataStorage.Coin"), kAfterFee + kDraw);
    }
    EXPECT_TRUE(sideZero.HasLogged("Ignored: a goal"));
}

TEST_F(TwoPhonesTest, WhoeverForfeitsLosesEvenWhileAhead) {
    GoOnline();
    ASSERT_NO_FATAL_FAILURE(MeetByQuickSearch());
    First().Set("match.autoplay", true);
    const int side = First().Get("GameplayData.m_MyTeam");
    PlayUntil("the lead", [&] {
        const json score = First().Get("match.score");
        return score[side] > score[1 - side];
    });
    First().Tap("BtnExit");
    First().Tap("Btn_ExitGameYes");

    Second().Until("SoccerEndUI");
    EXPECT_EQ(Second().Get("DataStorage.Coin"), kAfterFee + kWin);
    First().Until("MainMenuUI");
    EXPECT_EQ(First().Get("DataStorage.Coin"), kAfterFee - kLeavingFee);
}

TEST_F(TwoPhonesTest, AKilledOpponentEndsTheMatchAsADraw) {
    GoOnline();
    ASSERT_NO_FATAL_FAILURE(MeetByQuickSearch());
    First().Kill();
    Second().Until("SoccerEndUI");
    EXPECT_EQ(Second().Get("GameplayData.m_LostConnection"), true);
    EXPECT_EQ(Second().Get("DataStorage.Coin"), kAfterFee + kDraw);
}

TEST_F(TwoPhonesTest, AKilledServerSendsBothHomeUnpaid) {
    GoOnline();
    ASSERT_NO_FATAL_FAILURE(MeetByQuickSearch());
    m_Services.Server().Kill();
    for (auto& phone : m_Phones) {
        phone->Until("MainMenuUI");
        EXPECT_TRUE(phone->HasLogged("Connection closed2!"));
        EXPECT_EQ(phone->Get("DataStorage.Coin"), kAfterFee);
    }
}

}  // namespace
}  // namespace pelmora::test
