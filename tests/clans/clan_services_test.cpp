/*
 * Runs the clan calls against the test database and server. Rows are prepared directly through
 * Sql(), and the answers land in the shared RozedePlayerData, which serves as the phone's cache of
 * the clan. The tests cover exact matching of names, ids and slots, and then the timing of
 * replies: two fetches at once, a reply that comes after the cache has changed, failed services,
 * and a sender that is destroyed before its report is answered.
 */
#include "clans/scene_parts.h"
#include "clans/web/db_clan_php.h"
#include "engine/text/unicode.h"
#include "support/backend_test.h"
#include "support/clan_rows.h"

namespace pelmora::test {
namespace {

class ClanServices : public BackendTest {
protected:
    // The services are added to the scene and given one frame before use. The account is written
    // straight into the table, so the player's id and address have to be set by hand to match it.
    ClanServices() {
        AddClanServices(SceneRoot());
        RunSeconds(kFrame);
        Player().m_UserID = AddAccount(Sql(), "Sara");
        Player().m_PlayerEmail = "sara@example.ir";
    }

    int Member(const std::string& name) { return AddAccount(Sql(), name); }
    static RozedePlayerData& Clan() { return Shared<RozedePlayerData>(); }
    // Usable only while that part is in the scene, so it must not be called once its owner has
    // been destroyed.
    static DBClanPHP& Scripts() { return *DBClanPHP::m_Main; }
};

TEST_F(ClanServices, CompareNamesAndIdsExactly) {
    const std::string name = "Tabriz'; --";
    AddClan(Sql(), name, {Member("a")});
    AddClan(Sql(), "full", {Member("b"), Member("c"), Member("d"), Member("e"), Member("f")});

    EXPECT_TRUE(Finish(DbControlRozede::CheckRepeatedGroupName(name)));
    // Many database collations treat a trailing space or another case as equal; here both must
    // count as different names.
    for (const std::string& other : {name + " ", std::string("tabriz'; --")}) {
        EXPECT_FALSE(Finish(DbControlRozede::CheckRepeatedGroupName(other))) << other;
    }
    EXPECT_TRUE(Finish(DbControlRozede::CheckGroupCapacity("1")));
    // The first two would become 1 if the database turned them into numbers. Clan 2 has all five
    // places taken, and clan 3 does not exist.
    for (const char* id : {"001", "1 OR 1", "2", "3"})
        EXPECT_FALSE(Finish(DbControlRozede::CheckGroupCapacity(id))) << id;
    EXPECT_EQ(Finish(DbControlRozede::GetLastRozedeUSerID()), 2);
}

TEST_F(ClanServices, WriteOnlyAFreeSlotThatIsNotTheFounders) {
    AddClan(Sql(), "clan", {Member("a"), Member("b")});
    // The founder's slot, a taken slot, no slot, and a column that is not a member slot: the name
    // given must be checked before it chooses a column to write.
    for (const char* slot : {"m_GroupMember_1", "m_GroupMember_2", "", "m_InWar"}) {
        EXPECT_FALSE(Finish(DbControlRozede::AddGroupMembersAsync("clan", slot, "7"))) << slot;
    }
    EXPECT_TRUE(Finish(DbControlRozede::AddGroupMembersAsync("clan", "m_GroupMember_3", "7")));
    EXPECT_EQ(Sql().Scalar("SELECT m_MemberCount FROM rozedetable WHERE m_GroupMember_3_ID = '7'"), 3);
}

TEST_F(ClanServices, GiveEachNameFetchItsOwnAnswer) {
    // Mixes two real accounts with an empty slot and an id that has no account; the last two must
    // give empty names without shifting the others.
    Clan().m_MembersIds = {std::to_string(Member("Arash")), "", "404", std::to_string(Member("Bita"))};
    Clan().m_OpponentMemberIds = {std::to_string(Member("Cyrus"))};
    // Not awaited yet, so a second fetch is started with this one still open. The answers must go
    // to the list passed with each call.
    const auto own = Scripts().GetNames(Clan().m_MembersIds, Clan().m_MembersNames);
    Finish(Scripts().GetNames(Clan().m_OpponentMemberIds, Clan().m_OpponentMemberNames));
    Finish(own);

    using Texts = RozedePlayerData::MemberTexts;
    EXPECT_EQ(Clan().m_MembersNames, (Texts{ShapeRightToLeft("Arash"), "", "", ShapeRightToLeft("Bita")}));
    EXPECT_EQ(Clan().m_OpponentMemberNames, Texts{ShapeRightToLeft("Cyrus")});
}

TEST_F(ClanServices, LeaveTheCacheAloneAfterALateReplyOrAFailure) {
    const auto askedWithoutClan = Scripts().GetMyClanData();
    // The cache changes while the question is still open. The reply describes the state before
    // that, so it must not take the clan away again.
    Clan().m_HasGroup = true;
    Finish(askedWithoutClan);
    EXPECT_TRUE(Clan().m_HasGroup);

    // The database goes first and stays down when the server follows, so the second round has
    // neither.
    for (Service* service : {&m_Services.Database(), &m_Services.Server()}) {
        service->Kill();
        Finish(Scripts().GetMyClanData());
        // Set even after a failure, so that whoever waits for the data can go on, while the cached
        // clan stays as it was.
        EXPECT_TRUE(Scripts().m_GotData);
        EXPECT_TRUE(Clan().m_HasGroup);
    }
}

TEST_F(ClanServices, SendAReportWhoseSceneHasEnded) {
    Clan().m_GroupID = std::to_string(AddClan(Sql(), "own", {Player().m_UserID}));
    Clan().m_OppGroupID = std::to_string(AddClan(Sql(), "other", {Member("a")}));
    Finish(Scripts().CreateFight());
    Finish(Scripts().GetMyClanData());

    // The pause keeps the report unanswered until its sender is gone; the frame after Destroy lets
    // the removal take effect.
    m_Services.Server().Pause();
    Scripts().AddClanMatchScore(3, 1);
    Scripts().Owner().Destroy();
    RunSeconds(kFrame);
    m_Services.Server().Resume();
    // The 3 can reach the table only if the request outlives the object that started it.
    EXPECT_TRUE(RunUntil([&] { return Sql().Scalar("SELECT m_FirstPoints FROM fights") == 3; }));
}

}  // namespace
}  // namespace pelmora::test
