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
    void OnEnable() override;
    void HandleDataInserted();
    /// What the clan's emblem will be, so that the panel previews the one the clan is given.
    Task<> ShowComingBanner();

    static Task<> Create(std::string name, int levelLimit);
};

}  // namespace pelmora
