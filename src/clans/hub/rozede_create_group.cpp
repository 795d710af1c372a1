#include "clans/hub/rozede_create_group.h"

#include "clans/store/db_control_rozede.h"

namespace pelmora {
namespace {

constexpr Message kClanCreated{66, 15};

}  // namespace

void RozedeCreateGroup::OnFirstFrame() {
    DbControlRozede::m_Current->OnInsertedData.Subscribe({*this, &RozedeCreateGroup::HandleDataInserted});
}

void RozedeCreateGroup::BtnCreateGroup() {
    if (Check() && RequireFreeAgent())
        RozedeMainUI::Perform([this] { return Create(m_NameInput->Text(), LevelLimitNum); });
}

Task<> RozedeCreateGroup::Create(std::string name, int levelLimit) {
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
