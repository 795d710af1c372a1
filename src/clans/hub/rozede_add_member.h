#pragma once

#include <array>

#include "data/rozede_player_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/task.h"

namespace pelmora {

/// The hub's member list: the clan's banner, name and id, and its five places.
class RozedeAddMember final : public Component {
public:
    static inline Handle<RozedeAddMember> m_Current;

    Handle<Label> m_GroupIDText, m_GroupNameTxt, m_CountText;
    Handle<Image> m_Banner;
    /// They show the members' names.
    std::array<Handle<Label>, kClanSize> m_MembersEmail;
    std::array<Handle<Image>, kClanSize> m_Shirts;

    /// Shows the cache.
    void HandleDataDownloaded();
    /// Reads the clan from the database again.
    void BtnCheckMembers();
    void UpdateMemberNames();

private:
    void OnCreate() override { m_Current = this; }
    void OnFirstFrame() override;

    static Task<> Refresh();
    Routine Co_FetchNames();

    RozedePlayerData& m_RozedePlayerData = Shared<RozedePlayerData>();
};

}  // namespace pelmora
