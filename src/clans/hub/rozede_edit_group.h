#pragma once

#include "clans/hub/clan_form.h"

namespace pelmora {

/// Lets the leader rename the clan, change its minimum level, or delete it.
class RozedeEditGroup final : public ClanForm {
public:
    Handle<Label> m_GroupName;

    void BtnEditGroup();
    void BtnDeleteGroup();
    /// The deletion is confirmed.
    void BtnOK();
    void BtnOKUpdateData();
    void CheckGroupName();

private:
    void OnEnable() override { CheckGroupName(); }

    static Task<> Rename(Handle<RozedeEditGroup> panel, std::string name, int levelLimit);
    static Task<> Disband();
    static Task<> DeleteRow();
};

}  // namespace pelmora
