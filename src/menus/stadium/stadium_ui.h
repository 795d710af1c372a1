/*
 * Declares a shop screen that switches between three lists, told apart by the List index.
 * Selecting and buying run through the shared private steps Select and Buy, to which thin methods
 * pass their list and, for a selection, the purchase that belongs to it. m_ItemTypeNum says which
 * list is on show.
 */
#pragma once

#include <array>

#include "menus/free_rewards/free_coin_button.h"
#include "menus/shop/item_list.h"

namespace pelmora {

/// Where the player chooses and buys the stadium, the ball and the weather of his matches.
class StadiumUI final : public ItemList {
public:
    // These values index m_ListTabs and, in the layout, the table of captions and icons, so both
    // follow this order. kListCount stays last because it sizes them.
    enum List { kStadiums, kBalls, kWeathers, kListCount };

    /// The list shown.
    int m_ItemTypeNum = kStadiums;
    std::array<Handle<Image>, kListCount> m_ListTabs;
    Template m_FieldItemButton = BuildWideItemCard;
    Handle<Image> m_BallImage, m_WeatherImage;
    Handle<FreeCoinButton> m_FreeCoinButton;

    void UpdateListButtons(int list);
    void BtnExit();

    bool SelectItem(int number, int secondNumber = 0);
    bool SelectField(int number) { return Select(kStadiums, number, &StadiumUI::PurchaseStadiums); }
    bool SelectBall(int number) { return Select(kBalls, number, &StadiumUI::PurchaseBall); }
    bool SelectWeather(int number) { return Select(kWeathers, number, &StadiumUI::PurchaseWeather); }

    bool PurchaseStadiums() { return Buy(kStadiums); }
    bool PurchaseBall() { return Buy(kBalls); }
    bool PurchaseWeather() { return Buy(kWeathers); }

private:
    void OnFirstFrame() override;
    // Compares with the choice of the list on show, so number 2 can be in use among the balls and
    // not among the weathers.
    bool IsInUse(int number) const override { return number == Chosen(m_ItemTypeNum); }

    ScriptableObjBase& ItemOf(List list, int number) const;
    Price PriceOf(List list, int number) const;
    int& Chosen(int list) const;

    bool Select(List list, int number, bool (StadiumUI::*purchase)());
    bool Buy(List list);
    void Choose(List list, int number);
    void ShowChoices();
};

void BuildStadiumUI(Object& root);

}  // namespace pelmora
