/*
 * Declares the inventory screen, its item window with an upgrade bar, and the window for waiting
 * times. The layout code creates the components and fills their handles, so the methods count on
 * being called after the build. Methods with empty bodies accept their calls and change nothing.
 */
#pragma once

#include "data/prelude.h"
#include "engine/canvas/image.h"
#include "engine/scene/templates.h"

namespace pelmora {

/// Shows what the player owns, and leads to the shop.
class InventoryUI final : public Component {
public:
    void BtnFieldPanel();
    void BtnAddCoin();
    void BtnClose();
    void UpdateTabAlertsInventory() {}
};

class ItemsPanel final : public Component {
public:
    static inline Handle<ItemsPanel> m_Current;

    Handle<Object> m_MainItemPanel;
    Handle<Image> m_MainItemPanelImage, m_ItemSelectBack;
    Template m_UpgradeParticle;
    int m_ItemNum = 0;
    std::vector<std::string> m_ItemTitles;

    // Null when no panel exists, so callers have to test it.
    static ItemsPanel* Current() { return m_Current.Get(); }

    // Only notes the number; the window's visibility stays as it was.
    void ShowMainItemPanel(int itemNum, int /*state*/) { m_ItemNum = itemNum; }
    bool ShowStore();
    void CreateUpgradeParticle();

    void ShowItems() {}
    void UpdateItemInfo() {}
    void UpdateObject() {}
    void BuyUpgradeBtn() {}

private:
    void OnCreate() override { m_Current = this; }
    void OnFirstFrame() override;
};

class ItemUpgradeBar final : public Component {
public:
    Handle<Image> m_ItemDataBarBack;

    // Needs the bar's handle, which the layout sets as it adds this component.
    void ResetBar() { m_ItemDataBarBack->fillAmount = 0; }
    bool ShowStore();
    void Btn_Upgrade() {}
};

/// Tells how long something takes to unlock.
class TimePanel final : public Component {
public:
    // Read once, when BuildTimePanel writes the sentence, so a later change does not show.
    int m_HoursForUnlock = 6;

    void BtnClose();
    void TimeCalculation() {}

private:
    void OnFirstFrame() override;
};

class Tutorial_Inventory final : public Component {
    void OnFirstFrame() override { Run(Co_Tutorial()); }
    Routine Co_Tutorial();
};

void BuildInventoryUI(Object& root);
void BuildTimePanel(Object& root);

}  // namespace pelmora
