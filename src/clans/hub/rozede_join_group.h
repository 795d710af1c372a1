#pragma once

#include <string>

#include "clans/hub/rozede_main_ui.h"

namespace pelmora {

/// Finds a clan by its id and takes its first free slot. The clan's minimum level is shown, not enforced.
class RozedeJoinGroup final : public Component {
public:
    std::string m_ReserevedMember;  ///< the column of the slot that the last join asked for
    Handle<Label> m_GroupName, m_GroupLevelLimitTxt;
    Handle<Image> m_Banner;
    Handle<Object> m_BtnFindGroup, m_GroupPropertiesPanel;
    Handle<InputField> m_IDInput;

    void BtnFindGroup();
    void BtnJoinGroup();
    void BtnBack() { RozedeMainUI::ShowChange(); }
    void CheckNames();

private:
    struct FoundClan {
        std::string id, name;
    };

    void OnFirstFrame() override;
    void HandleDataDownloaded() { Log("members retrieved"); }

    static Task<> Find(Handle<RozedeJoinGroup> panel, std::string id);
    static Task<> Join(Handle<RozedeJoinGroup> panel, FoundClan found, std::string slotName);
    void ShowFoundClan();
    void ShowProperties(bool shown) const;
    void ReserveSlot();

    /// The clan on show, whatever has been typed since.
    FoundClan m_Found;
    RozedePlayerData& m_RozedePlayerData = Shared<RozedePlayerData>();
};

}  // namespace pelmora
