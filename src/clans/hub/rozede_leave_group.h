#pragma once

#include "clans/hub/rozede_main_ui.h"

namespace pelmora {

/// Lets a member leave the clan.
class RozedeLeaveGroup final : public Component {
public:
    Handle<Label> m_GroupNameTxt;

    void BtnRemoveMember();
    void BtnBack() { RozedeMainUI::ClosePanel(); }

private:
    void OnEnable() override;
};

}  // namespace pelmora
