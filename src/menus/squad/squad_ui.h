#pragma once

#include <array>

#include "menus/shop/item_list.h"
#include "menus/squad/accessory_select_panel.h"
#include "menus/squad/player_powers_bar.h"

namespace pelmora {

/// Where the player arranges, buys and upgrades footballers, and chooses the kit.
class SquadUI final : public ItemList {
public:
    static constexpr int kStrengths = 3;
    enum List { kFootballers, kKits };

    /// The selected slot.
    int m_TeamPlayerSelectNum = 0;
    std::array<Handle<Image>, kSquadSize> m_PlayerSelectRings, m_PlayerImages, m_PlayerHeads;
    std::array<Handle<Label>, kSquadSize> m_PlayerNames;

    Handle<Image> m_PlayerIcon;
    Handle<Label> m_PlayerName, m_PlayerTechnique, m_PlayerLevel, m_LevelUpPrice;
    Handle<Object> m_UpgradeButton, m_TopLevelMark;
    /// The detail area's rows, then the purchase panel's.
    std::array<Handle<PlayerPowersBar>, 2 * kStrengths> m_PlayerPowerBars;

    Handle<Object> m_PurchasePlayerPanel;
    bool m_PurchaseMode = false;

    /// The list that the screen opens on, and then the one shown.
    List m_List = kFootballers;
    std::array<Handle<Image>, 2> m_ListTabs;
    Template m_PlayerItemButton = BuildItemCard, m_KitItemButton = BuildKitCard;
    Handle<AccessorySelectPanel> m_AccessoryPanel;

    void BtnCharacters();
    void BtnKits();
    /// May be called as soon as the screen is opened.
    void BtnAccessories();
    void CloseAccessories();
    void BtnSelectTeamPlayer(int slot);
    void BtnPlayerNext();
    void BtnPlayerPrevious();
    void BtnUpgradeLevel();
    void PurchaseSoccerPanelPlayer();
    void BtnBack();
    void BtnExit();

    bool SelectPlayer(int number, int secondNumber = 0);
    bool SelectKit(int number, int secondNumber = 0);
    bool PurchaseKit();

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    bool IsInUse(int number) const override;

    void BeginList(List list);
    void SelectSlot(int slot);
    item::Player& SelectedFootballer() const;
    void Field(int number);
    void PurchaseSoccerPlayer();
    void UpdatePlayerInfo();
    void ShowStrengths(const item::Player& footballer, int firstBar);
};

void BuildSquadUI(Object& root);

}  // namespace pelmora
