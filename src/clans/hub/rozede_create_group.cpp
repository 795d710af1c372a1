/*
 * Founds a clan from the name and level limit in the form. Opening the panel previews a banner;
 * the button checks the form and the player, then runs Create through RozedeMainUI::Perform.
 * Create claims the name together with the insert and records the clan in the cache, while the
 * notice comes from the store's insert event.
 */
#include "clans/hub/rozede_create_group.h"

#include "clans/clan_look.h"
#include "clans/store/db_control_rozede.h"
#include "data/data_storage.h"
#include "engine/database/rows.h"

namespace pelmora {
namespace {

constexpr Message kClanCreated{66, 15};

}  // namespace

void RozedeCreateGroup::OnFirstFrame() {
    DbControlRozede::m_Current->OnInsertedData.Subscribe({*this, &RozedeCreateGroup::HandleDataInserted});
}

void RozedeCreateGroup::OnEnable() {
    // This picture stays if there is no internet or the coming id cannot be read.
    m_Banner->picture = FindPicture("clans/banner-unknown");
    if (Shared<DataStorage>().CheckInternet()) ShowComingBanner();
}

Task<> RozedeCreateGroup::ShowComingBanner() {
    try {
        const int id = co_await DbControlRozede::NextClanId();
        m_Banner->picture = BannerOf(std::to_string(id));
    } catch (const DatabaseError& error) {
        Log("The coming clan's emblem is not known: {}", error.what());
    }
}

void RozedeCreateGroup::BtnCreateGroup() {
    if (Check() && RequireFreeAgent())
        RozedeMainUI::Perform([this] { return Create(m_NameInput->Text(), LevelLimitNum); });
}

Task<> RozedeCreateGroup::Create(std::string name, int levelLimit) {
    // The closure holds its own copies, the player's data included, so it needs nothing from the
    // panel.
    auto founding = ClaimName(name, [=, player = Shared<PlayerData>()] {
        return DbControlRozede::InsertDataAsync(name, levelLimit, player.m_PlayerEmail,
                                                std::to_string(player.m_UserID));
    });
    const bool founded = co_await founding;
    if (!founded) co_return;

    RozedePlayerData& clan = Shared<RozedePlayerData>();
    clan.m_HasGroup = clan.m_CreatedGroup = true;
    clan.m_GroupName = name;
    clan.m_GroupLevelLimit = levelLimit;
    clan.SaveData();
    PostClanId();
    Log("Group Created SUCCESSFULLY");
}

void RozedeCreateGroup::HandleDataInserted() {
    ShowNoticeThen(kClanCreated, {*this, &RozedeCreateGroup::BtnOK});
}

}  // namespace pelmora
