#pragma once

#include "clans/hub/clan_form.h"

namespace pelmora {

/// Founds a clan.
class RozedeCreateGroup final : public ClanForm {
public:
    void BtnCreateGroup();
    void BtnOK() { RozedeMainUI::ShowChange(); }

private:
    void OnFirstFrame() override;
    void HandleDataInserted();

    static Task<> Create(std::string name, int levelLimit);
};

}  // namespace pelmora
