/*
 * Several real games run side by side here, each behind a Phone, and meet through the local game
 * server and database. The steps are ordered so that the phones overlap: a step is begun on each
 * phone before its outcome is awaited. One test lets two players race for the last seat in a clan.
 * The other follows a clan fight from founding through four matches to the reward and the ranking,
 * reading results from the phones and from the tables.
 */
#include <gtest/gtest.h>

#include "support/clan_rows.h"
#include "support/local_services.h"
#include "support/phone.h"

namespace pelmora::test {
namespace {

constexpr const char* kFightScreen = "RozedeFightMainUI";

/// Real games side by side. Each step is begun on all the phones before it is awaited on any.
class ClanPhones : public testing::Test {
protected:
    static void OpenClanHub(std::initializer_list<Phone*> phones) {
        for (Phone* phone : phones) {
            // The hub needs an account, so each phone first finishes its account step.
            phone->Until("GameplayData.m_CheckCompleteDataTransfer", true);
            phone->Tap("BtnRozede");
        }
    }

    static void Found(Phone& leader, const std::string& name) {
        // Founding a clan asks for a higher level than a new player has; level 3 is enough.
        leader.Set("PlayerData.m_PlayerLevel", 3);
        leader.Tap("BtnShowCreateGroup");
        leader.Type("m_NameInput", name);
        leader.Tap("BtnCreateGroup");
        leader.Tap("BtnClick:ok");
    }

    static void Find(Phone& phone, const std::string& clanId) {
        phone.Tap("BtnShowJoinGroup");
        phone.Type("m_IDInput", clanId);
        phone.Tap("BtnFindGroup");
        // The join button can be tapped once the clan has been found, so it serves as the sign
        // that the reply is in.
        phone.Await("the clan", [&] { return phone.CanTap("BtnJoinGroup"); });
    }

    static void Join(Phone& phone, Phone& leader) {
        // Takes the id from the leader's phone, so the leader must have founded the clan before.
        Find(phone, leader.Get("RozedePlayerData.m_GroupID"));
        phone.Tap("BtnJoinGroup");
        phone.Tap("BtnClick:ok");
    }

    /// A request for a phone that has not yet announced itself goes unanswered.
    static void AwaitInLobby(Phone& phone) {
        phone.Await("the clan lobby", [&] {
            const std::string log = phone.Log();
            // The last announcement counts, because a log holds one for each visit to the lobby.
            // If "playing clan match" comes after it, the phone has gone into a match since and is
            // not waiting.
            const std::size_t announced = log.rfind("n*scs");
            return announced != log.npos && log.find("playing clan match", announced) == log.npos;
        });
    }

    /// Returns once both are in the match.
    static void Meet(Phone& asker, Phone& rival) {
        // Both phones must be in the lobby before the request goes out, or it would find no one to
        // answer.
        for (Phone* phone : {&asker, &rival}) AwaitInLobby(*phone);
        asker.Tap("BtnNextMatch");
        for (Phone* phone : {&asker, &rival}) {
            phone->Await("a clan match", [&] { return !phone->Get("match.state").is_null(); });
        }
        EXPECT_EQ(asker.Get("GameplayData.m_IsClanMatch"), true);
    }

    static void Forfeit(Phone& leaver) {
        leaver.Tap("BtnExit");
        leaver.Tap("Btn_ExitGameYes");
    }

    static void AwaitPoints(Phone& phone, int own, int other) {
        // The scores are as this phone sees them, so the two sides are awaited with the numbers
        // swapped: 3 and 5 on one, 5 and 3 on the other.
        phone.Until("RozedePlayerData.m_TeamScore", own);
        phone.Until("RozedePlayerData.m_OpponentScore", other);
    }

    bool MatchesLeft(int count) {
        // MAX over an empty table is NULL, which becomes -1, so a fight that was never stored is
        // not mistaken for one with 0 matches left.
        return Eventually(
            [&] { return m_Services.Sql().Scalar("SELECT IFNULL(MAX(m_MatchesLeft), -1) FROM fights") == count; });
    }

    LocalServices m_Services;
};

TEST_F(ClanPhones, OfTwoWhoRaceForTheLastSlotOneGetsIt) {
    Connection& sql = m_Services.Sql();
    Phone one(m_Services.SettingsFile(), 1), two(m_Services.SettingsFile(), 2);
    // Four seats are filled, which leaves the fifth as the one both players want.
    const int clan = AddClan(sql, "Alborz",
                             {AddAccount(sql, "a"), AddAccount(sql, "b"), AddAccount(sql, "c"), AddAccount(sql, "d")});
    OpenClanHub({&one, &two});
    // Both look the clan up while the seat is still free, so neither is turned away before the
    // race begins.
    for (Phone* phone : {&one, &two}) Find(*phone, std::to_string(clan));
    Phone::TapTogether({&one, &two}, "BtnJoinGroup");
    // Winner and loser each get a message to close, so the same tap serves both.
    for (Phone* phone : {&one, &two}) phone->Tap("BtnClick:ok");

    EXPECT_NE(one.Get("RozedePlayerData.m_HasGroup"), two.Get("RozedePlayerData.m_HasGroup"));
    Phone& winner = one.Get("RozedePlayerData.m_HasGroup") == true ? one : two;
    // The winner must sit in the fifth seat and the count must be 5; a count raised by both
    // players would be 6.
    EXPECT_EQ(sql.Scalar("SELECT m_MemberCount FROM rozedetable WHERE m_GroupMember_5_ID = @id",
                         {{"@id", winner.Get("PlayerData.m_UserID").dump()}}),
              5);
}

TEST_F(ClanPhones, FourPlayersFightFromTheFoundingToTheRanking) {
    const std::string settings = m_Services.SettingsFile();
    Phone lionLeader(settings, 1), lion(settings, 2), eagleLeader(settings, 3), eagle(settings, 4);
    const std::initializer_list<Phone*> everyone{&lionLeader, &lion, &eagleLeader, &eagle};

    OpenClanHub(everyone);
    Found(lionLeader, "شیرهای البرز");
    Found(eagleLeader, "F.C. Eagles");
    Join(lion, lionLeader);
    Join(eagle, eagleLeader);
    for (Phone* phone : everyone) phone->Tap("BtnBack");

    for (Phone* leader : {&lionLeader, &eagleLeader}) leader->Tap("BtnRozedeFight");
    AwaitInLobby(eagleLeader);
    lionLeader.Tap("BtnFindGroup");
    lionLeader.Await("the rival's name", [&] { return lionLeader.Shows("F.C. Eagles"); });
    lionLeader.Tap("InviteClan");
    eagleLeader.Tap("BtnAcceptInvite");
    ASSERT_TRUE(MatchesLeft(4));
    for (Phone* member : {&lion, &eagle}) member->Tap("BtnRozedeFight");

    // The inviter asks for the first match, which is drawn. The other is given up on the reporting side.
    eagleLeader.Await("the fight", [&] { return eagleLeader.CanTap("BtnNextMatch"); });
    Meet(lionLeader, eagleLeader);
    // Moves the match clock far ahead, so the match ends at once with no goal made by the test.
    lionLeader.Set("match.time", 1000);
    Meet(lion, eagle);
    Forfeit(lion);
    ASSERT_TRUE(MatchesLeft(2));
    for (Phone* stayer : {&lionLeader, &eagleLeader, &eagle}) stayer->Tap("ExtiBtn");
    // A draw gives each side 2 points, a win 3 and a forfeit 1. The lions have 2 + 1 = 3 and the
    // eagles 2 + 3 = 5.
    AwaitPoints(lionLeader, 3, 5);
    for (Phone* stayer : {&eagleLeader, &eagle}) AwaitPoints(*stayer, 5, 3);

    Meet(eagle, lionLeader);
    Meet(lion, eagleLeader);
    // Both eagles give up, so the lions gain 3 + 3 and the eagles 1 + 1, which makes 9 to 7.
    for (Phone* leaver : {&eagle, &eagleLeader}) Forfeit(*leaver);
    ASSERT_TRUE(MatchesLeft(0));
    for (Phone* stayer : {&lionLeader, &lion}) stayer->Tap("ExtiBtn");

    // A leaver may have looked before the last points were in. The result's window can come up under his finger.
    for (Phone* leaver : {&eagle, &eagleLeader}) {
        leaver->Until(kFightScreen);
        while (leaver->IsOpen(kFightScreen)) leaver->Tap("BtnExit");
        // Opening the screen again makes the phone look up the score afresh.
        leaver->Tap("BtnRozedeFight");
    }
    for (Phone* phone : everyone) {
        const bool won = phone == &lionLeader || phone == &lion;
        AwaitPoints(*phone, won ? 9 : 7, won ? 7 : 9);
        // Read just before the tap, so the difference is the reward alone: 100 coins for the
        // winners and 25 for the losers.
        const int coins = phone->Get("DataStorage.Coin");
        phone->Tap("BtnGetReward");
        EXPECT_EQ(phone->Get("DataStorage.Coin"), coins + (won ? 100 : 25));
    }
    // Both clans must be released from the fight, or neither could begin another.
    EXPECT_TRUE(Eventually([&] {
        return m_Services.Sql().Scalar("SELECT COUNT(*) FROM rozedetable WHERE m_FightID = 0 AND m_InWar = '0'") == 2;
    }));

    eagle.Tap("BtnRozede");
    eagle.Tap("Btn_LeaderBoardRozede");
    eagle.Await("the winners in the ranking", [&] { return eagle.Shows("شیرهای البرز"); });
    // The lions won one fight and, within it, two matches; the draw and the forfeited match do not
    // count as wins.
    EXPECT_EQ(m_Services.Sql().Scalar("SELECT m_TotalWinCount FROM rozedetable WHERE m_TotalWinFightCount = 1"), 2);
}

}  // namespace
}  // namespace pelmora::test
