/*
 * Sends randomly altered protocol frames through ClientControl::HandleMessage, first during
 * matches and then in the menu while an opponent is being found. Both tests use Feed, which
 * handles a batch of messages before it runs one frame of the game. Afterwards they check that
 * positions stay in bounds, or that a match can really start against the card that was taken.
 */
#include "data/scene_names.h"
#include "online/client_control.h"
#include "support/match_test.h"
#include "support/mutate.h"

// Damaged frames go to the running game. A sanitizer's finding or a fault in a hook fails the test.
namespace pelmora::test {
namespace {

class FrameFuzzTest : public MatchTest {
protected:
    static constexpr int kFramesATick = 10;

    // Each message is made from the samples by Mutated with the test's own generator. The log is
    // cleared every tick, so that complaints about damaged frames do not pile up.
    void Feed(const std::vector<std::string>& samples) {
        for (int i = 0; i < kFramesATick; ++i) ClientControl::Current->HandleMessage(Mutated(samples, m_Random));
        RunFrame();
        m_Log.Clear();
    }

    // The fixed seed makes the random numbers the same in every run, so a failure can be repeated.
    // Adding a draw or reordering the feeds changes what follows.
    std::mt19937 m_Random{1};
};

TEST_F(FrameFuzzTest, NoMatchFrameTakesAnybodyOffThePitch) {
    // The samples hold extreme values on purpose: the limits of a 32-bit integer, and 3E+38, which
    // is close to the largest float.
    const std::vector<std::string> kPlay = {"g*ppo%-570x0x1x-180x150x1x2147483647x-2147483648x-1x",
                                            "g*bpo%12x-34x56",
                                            "g*bpo%2147483647x2147483647x-9",
                                            "g*gb%0x1",
                                            "g*gb%1x0",
                                            "g*gb%-1x-1",
                                            "g*sb%1200.5x-3.25E-02x0x0",
                                            "g*sb%3E+38x-3E+38x0x7",
                                            "g*pa%01xshoot",
                                            "g*pa%10xgk-save",
                                            "g*pa%12xtackle",
                                            "g*pa%02xflip-shoot",
                                            "g*pa%11xdrible-1",
                                            "g*pa%00xpass"};
    const std::vector<std::string> kRare = {"g*sc%0", "g*sc%1", "g*pow%0", "g*pow%1", "g*pow%2"};
    const std::vector<std::string> kEndings = {"g*eg%1", "g*eg%2", "n*od"};

    for (const int side : {0, 1}) {
        Gameplay().m_MyTeam = side;
        OpenMatch(GameModes::Multiplayer);
        for (int tick = 1; tick <= 900; ++tick) {
            // Goals and powers come at ticks 400 and 800 and the endings at 850; the last 50 ticks
            // then send play frames once more.
            Feed(tick % 400 == 0 ? kRare : tick == 850 ? kEndings : kPlay);
            // A position that is not a number fails here too, because every comparison with NaN is
            // false.
            ASSERT_LT(glm::length(Vec2(TheBall().Position())), 1000);
            for (const auto& player : Match().m_Players) ASSERT_LT(glm::length(Vec2(player->Position())), 1000);
        }
    }
}

TEST_F(FrameFuzzTest, EveryCardThatIsTakenCanBePlayedAgainst) {
    const std::string card = R"({"Nm":"علی*100%","Em":"a@b.c","ID":"10001","Lv":3,"Pl":[11,3,35],"PLv":[],"Ki":56,)"
                             R"("Ba":7,"Fi":5,"Av":11,"Avp":[3,3,3,3,3,3,3,3,3,3],"CN":"x","CID":"1","CLID":"2"})";
    std::string drawn = card;
    // The 7 characters are those of "Av":11 with its quotes. The search includes the closing
    // quote, so it cannot hit "Avp".
    drawn.replace(drawn.find("\"Av\":11"), 7, "\"Av\":-1");

    for (int round = 0; round < 6; ++round) {
        // Empties the opponent first, so that the name found at the end of the round must come
        // from this round's frames.
        Shared<OpponentData>() = {};
        LoadScene(kMenuScene);
        RunFrame();
        m_Driver->Open("FindMatchUI");
        for (int tick = 0; tick < 20; ++tick) Feed({"n*fom%" + card, "n*focm%" + card, "n*fi%علی", "n*ci%7", "n*fai"});
        Feed({"n*fom%" + drawn, "n*fnf", "n*vn%1.0.0", "n*cl", "n*cc%1", "n*foc%7", "n*cfi%1.7"});
        while (m_Driver->SceneName() == kMenuScene) Feed({"n*sm%0", "n*sm%1", "n*scm%1"});
        EXPECT_TRUE(Match().m_Players.back());
        EXPECT_FALSE(Shared<OpponentData>().m_PlayerName.empty());
    }
}

}  // namespace
}  // namespace pelmora::test
