/*
 * Drives GameServer directly, without sockets or threads: a Phone stands for each connection and
 * the clock is a field that the test moves. Connect opens a phone and sends its card and first
 * request, Say passes on later frames, and whatever the server sends gathers in a phone's inbox
 * until Heard takes it. What a check sees therefore depends on the order of the calls before it.
 * The last case puts mutated text through the same lobbies, and through Monitor and Form as well.
 */
#include <deque>
#include <random>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/game_server.h"
#include "game/monitor.h"
#include "support/mutate.h"
#include "support/test_client.h"
#include "web/form.h"

namespace pelmora::server {
namespace {

using test::CardFrame;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct Phone final : Peer {
    void Send(std::string_view text) override {
        // Disconnect clears the flag after the server's Closed has returned, so any frame sent to
        // a phone that has left fails the test.
        EXPECT_TRUE(connected) << text;
        inbox.emplace_back(text);
    }
    // Taking the frames empties the inbox, so each check covers what came since the last one.
    std::vector<std::string> Heard() { return std::exchange(inbox, {}); }

    std::vector<std::string> inbox;
    bool connected = true;
};

/// The rules alone, where the order of frames and the time are the test's to choose.
class LobbyTest : public testing::Test {
protected:
    Phone& Connect(const std::string& card, const char* request = "") {
        // A deque keeps references to its elements valid as it grows at the end, so the phones
        // handed out earlier stay usable.
        Phone& phone = m_Phones.emplace_back();
        m_Server.Opened(phone);
        Say(phone, card);
        // Drops the answer to the card, so that the inbox starts with what the request brings.
        phone.Heard();
        Say(phone, request);
        return phone;
    }
    void Say(Phone& phone, std::string_view text) { m_Server.Received(phone, text); }
    void Disconnect(Phone& phone) {
        m_Server.Closed(phone);
        phone.connected = false;
    }

    // The server reads this field through the lambda at each call, so adding to it makes time pass
    // at once and without waiting.
    Time m_Now = Time() + std::chrono::hours(1);
    GameServer m_Server{"1", [this] { return m_Now; }};
    std::deque<Phone> m_Phones;
};

TEST_F(LobbyTest, QuickMatchPairsOnlyThoseStillSearching) {
    Phone& gaveUp = Connect(CardFrame(1), "n*fm");
    // Only the first search ages by this; the later ones are all made at the same moment.
    m_Now += std::chrono::seconds(2);
    Disconnect(Connect(CardFrame(2), "n*fm"));
    Phone& unreadable = Connect(R"(p*gpd%{"Nm":7})", "n*fm");
    Phone& first = Connect(CardFrame(3), "n*fm");
    // Asking again while waiting must not pair a player with itself.
    Say(first, "n*fm");
    EXPECT_THAT(first.Heard(), IsEmpty());

    Phone& second = Connect(CardFrame(4), "n*fm");
    EXPECT_THAT(first.Heard(), ElementsAre(StartsWith("n*fom%"), "n*sm%0"));
    // A search sent during a match is ignored, so the third phone stays unpaired.
    Say(first, "n*fm");
    Phone& third = Connect(CardFrame(5), "n*fm");
    for (Phone* phone : {&gaveUp, &unreadable, &first, &third}) EXPECT_THAT(phone->Heard(), IsEmpty());

    // After this frame the match counts as decided: the first phone may search again and gets the
    // waiting third. The one who waited hears 0 and the one who completed the pair hears 1. The
    // old opponent's later score and departure must not reach the first phone.
    Say(second, "g*eg%1");
    Say(first, "n*fm");
    EXPECT_THAT(third.Heard(), ElementsAre(StartsWith("n*fom%"), "n*sm%0")) << "a decided match holds nobody";
    Say(second, "g*sc%1");
    Disconnect(second);
    EXPECT_THAT(first.Heard(), ElementsAre("g*eg%1", StartsWith("n*fom%"), "n*sm%1"));
}

TEST_F(LobbyTest, FriendInvitationNeedsBothFriendsFree) {
    Phone& host = Connect(CardFrame(10001));
    Phone& guest = Connect(CardFrame(10002));
    Connect(CardFrame(10003, 1, 10003), "n*scs");
    Connect(CardFrame(0));
    // In turn: the host itself, a player in the clan lobby, an id that is not connected, id 0
    // although a phone with that card is, a word, no id, and an acceptance without an invitation.
    for (const char* request :
         {"n*fi%10001", "n*fi%10003", "n*fi%99999", "n*fi%00000", "n*fi%friend", "n*fi", "n*fai"}) {
        m_Now += std::chrono::seconds(1);
        Say(host, request);
        EXPECT_THAT(host.Heard(), ElementsAre("n*fnf")) << request;
    }

    Phone& other = Connect(CardFrame(10004));
    // Two invitations are open at once. The guest accepts first, so the other friend's acceptance
    // and its own invitation to the guest both come too late.
    Say(host, "n*fi%10004");
    Say(host, "n*fi%10002");
    Say(guest, "n*fai");
    EXPECT_THAT(guest.Heard(), ElementsAre("n*fi%علی*100%10001", StartsWith("n*fom%"), "n*sm%1"));
    Say(other, "n*fai");
    Say(other, "n*fi%10002");
    EXPECT_THAT(other.Heard(), ElementsAre(StartsWith("n*fi%"), "n*fnf", "n*fnf"));
    EXPECT_THAT(host.Heard(), ElementsAre(StartsWith("n*fom%"), "n*sm%0"));
}

TEST_F(LobbyTest, CardIsTakenOnlyAsTheGameWritesIt) {
    const std::string good = CardFrame(7);
    const auto with = [&](std::string_view field, std::string_view value) {
        // The search text is the field's name with two quotes and a colon, hence the 3: for Nm the
        // value starts 5 characters after the match. A list is replaced up to and including its
        // bracket, another value up to the comma, which stays.
        const std::size_t start = good.find(fmt::format(R"("{}":)", field)) + field.size() + 3;
        const std::size_t end = good.find_first_of(field == "Pl" || field == "Avp" ? "]" : ",", start);
        return good.substr(0, start) + std::string(value) + good.substr(end + (field == "Pl" || field == "Avp"));
    };
    std::string longest;
    // Each letter takes two bytes in UTF-8, so this name of 24 letters has 48 bytes. It is taken
    // while 25 Latin letters are refused: the limit counts characters.
    for (int i = 0; i < 24; ++i) longest += "ع";
    Phone& longestName = Connect(with("Nm", '"' + longest + '"'));
    Phone& noParts = Connect(with("Avp", "[]"));
    Say(noParts, "n*fi%7");
    EXPECT_THAT(longestName.Heard(), ElementsAre("n*fi%علی*100%7")) << "both cards are taken";

    for (const std::string& bad :
         {with("Nm", R"(")" + std::string(25, 'x') + R"(")"), with("Nm", R"(")" + std::string(7600, 'x') + R"(")"),
          with("Em", R"(")" + std::string(81, 'a') + R"(")"), with("CN", R"(")" + std::string(25, 'c') + R"(")"),
          with("Pl", "[0,1]"), with("Pl", "[0,1,2,3]"), with("Pl", "[0,1,9999]"), with("Pl", "[0,-1,2]"),
          with("Ki", "9999"), with("Ba", "-1"), with("Fi", "9999"), with("Av", "-2"), with("Av", "9999"),
          with("Avp", "[0,0,0]"), with("Avp", "[0,0,0,0,0,0,0,0,0,9999]")}) {
        // Connect discards the answer to the card, so the bad card is sent once more to see that
        // it gets none. A good card afterwards must still be taken.
        Phone& refused = Connect(bad);
        Say(refused, bad);
        EXPECT_THAT(refused.Heard(), IsEmpty()) << bad;
        Say(refused, good);
        EXPECT_THAT(refused.Heard(), ElementsAre("n*vn%1")) << bad;
    }
}

TEST_F(LobbyTest, LeadersPairTheirClansAndMembersPlayOnlyTheEnemy) {
    Phone& leader = Connect(CardFrame(11, 1, 11), "n*scs");
    Phone& member = Connect(CardFrame(12, 1, 11), "n*scs");
    Phone& enemy = Connect(CardFrame(22, 2, 21), "n*fc");
    Phone& busy = Connect(CardFrame(31, 3, 31, 9), "n*fc");
    Phone& elsewhere = Connect(CardFrame(41, 4, 41));
    // Nobody suits yet: the enemy is not its clan's leader, and one leader has not entered the
    // lobby. The member's challenge comes before the clans are paired.
    Say(leader, "n*fc");
    Say(member, "n*ccm%22");
    for (Phone* phone : {&leader, &member, &enemy, &busy, &elsewhere}) EXPECT_THAT(phone->Heard(), IsEmpty());

    Phone& bystander = Connect(CardFrame(51, 5, 51), "n*scs");
    Phone& rival = Connect(CardFrame(21, 2, 21), "n*scs");
    // Each search moves on to the next clan, so the second invitation replaces the one to clan 5
    // and the bystander's acceptance does nothing.
    for (const char* request : {"n*fc", "n*ci", "n*fc", "n*ci"}) Say(leader, request);
    Say(bystander, "n*cai");
    Say(rival, "n*cai");
    Say(rival, "n*cai");
    EXPECT_THAT(leader.Heard(), ElementsAre("n*foc%5", "n*foc%2", "n*cfi%0.2"));
    EXPECT_THAT(rival.Heard(), ElementsAre("n*ci%1", "n*cfi%1.1"));
    EXPECT_THAT(bystander.Heard(), ElementsAre("n*ci%1"));

    // No id, the own leader and a third clan are passed over; 22 starts the match, after which 21
    // is ignored because the member is playing.
    for (const char* request : {"n*ccm%", "n*ccm%11", "n*ccm%51", "n*ccm%22", "n*ccm%21"}) Say(member, request);
    Say(leader, "n*ccm%22");
    EXPECT_THAT(member.Heard(), ElementsAre("n*cfi%0.2", "n*focm" + CardFrame(22, 2, 21).substr(5), "n*scm%0"));
    EXPECT_THAT(enemy.Heard(), ElementsAre("n*cfi%1.1", StartsWith("n*focm%"), "n*scm%1"));
    EXPECT_THAT(leader.Heard(), IsEmpty());

    // The pairing of the clans still holds for a member who connects later and sends no lobby
    // request first.
    Phone& latecomer = Connect(CardFrame(23, 2, 21, 1), "n*ccm%11");
    EXPECT_THAT(latecomer.Heard(), ElementsAre(StartsWith("n*focm%"), "n*scm%0"));
}

TEST_F(LobbyTest, LeadersWhoInviteEachOtherArePaired) {
    Phone& one = Connect(CardFrame(11, 1, 11), "n*scs");
    Phone& two = Connect(CardFrame(21, 2, 21), "n*fc");
    Say(one, "n*fc");
    Say(one, "n*ci");
    // An invitation to a clan that has already invited this one counts as accepting it; the first
    // to invite keeps side 0.
    Say(two, "n*ci");
    EXPECT_THAT(one.Heard(), ElementsAre("n*foc%2", "n*cfi%0.2"));
}

/// Mutated frames from phones that come and go. The sanitizers watch the readers and the lobbies.
TEST_F(LobbyTest, FuzzFramesCardsAndForms) {
    const std::vector<std::string> cards = {CardFrame(11, 1, 11), CardFrame(21, 2, 21), CardFrame(12, 1, 11, 2),
                                            CardFrame(22, 2, 21, 1), CardFrame(0)};
    std::vector<std::string> samples = {"n*fm",
                                        "n*fi%11",
                                        "n*fai",
                                        "n*scs",
                                        "n*fc",
                                        "n*ci",
                                        "n*cai",
                                        "n*ccm%22",
                                        "g*eg%2",
                                        "g*bpo%1x-2x3",
                                        "email=a%40b&PlayerID=7",
                                        R"({"t":"SetAsLogClient"})"};
    samples.push_back(cards.front());
    // A fixed seed repeats the same steps on every run, so a failure can be reproduced.
    std::mt19937 random(1);
    Monitor monitor(m_Server);
    std::vector<Phone*> phones;
    for (const std::string& card : cards) phones.push_back(&Connect(card));

    int matches = 0;
    for (int step = 0; step < 30'000; ++step) {
        // A reference to the slot, so that a phone that leaves is replaced in place and the number
        // of connected phones stays the same.
        Phone*& phone = phones[random() % phones.size()];
        if (random() % 10 == 0) {
            monitor.Closed(*phone);
            Disconnect(*phone);
            phone = &Connect(test::Mutated(cards, random));
        }
        const std::string text = test::Mutated(samples, random);
        Say(*phone, text);
        monitor.Received(*phone, text);
        try {
            Form(text).Number("PlayerID");
        } catch (const Refusal&) {
        }
        for (const std::string& heard : phone->Heard()) {
            // Counts the side that hears 0, so that no match is counted twice.
            matches += heard == "n*sm%0" || heard == "n*scm%0";
            ASSERT_TRUE(engine::ReadFrame(heard)) << heard;
        }
    }
    EXPECT_GT(matches, 50) << "the input no longer reaches the lobbies";
    // Each departure was followed by a new connection, so a difference means that the server kept
    // or lost a client.
    EXPECT_EQ(m_Server.ClientCount(), phones.size());
}

}  // namespace
}  // namespace pelmora::server
