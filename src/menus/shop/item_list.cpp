/*
 * Fills a list with item cards and keeps them up to date for the screens derived from ItemList. A
 * card's number ties it to its item: it goes into the button, and the tick and the in-use state
 * are both found by it. The cards' children are looked up by name, so templates must use the names
 * that this code asks for.
 */
#include "menus/shop/item_list.h"

#include "menus/shop/open_shop.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr Color kLockedTint = Color::Grey(0.6f), kOtherTabTint = Color::Grey(0.6f);

// AddButton alone calls this, so a purchase shows once the list is built anew. A locked item gets
// at most one price tag, and none if it is sold for gems at a price of 0.
void ShowOwnership(const Object& card, const ScriptableObjBase& item) {
    const bool locked = !item.Owned();
    UISystem::FindImage(card, "img-icon")->color = locked ? kLockedTint : kWhite;
    UISystem::FindImage(card, "img-lock")->SetActive(locked);
    UISystem::FindImage(card, "img-priceback-coin")->SetActive(locked && !item.SoldForGems());
    UISystem::FindImage(card, "img-priceback-gem")->SetActive(locked && item.SoldForGems() && item.m_PriceInGem > 0);
    UISystem::FindText(card, "text-price-coin")->SetNumber(item.m_PriceInCoin);
    UISystem::FindText(card, "text-price-gem")->SetNumber(item.m_PriceInGem);
    UISystem::FindText(card, "text-owned")->SetActive(!locked);
}

}  // namespace

bool ItemList::ShowStore(int tab) {
    OpenShop(tab);
    return true;
}

void ItemList::ShowChosenTab(std::span<const Handle<Image>> tabs, int chosen) {
    // A number outside the list dims all the tabs.
    for (int number = 0; const auto& tab : tabs) tab->color = number++ == chosen ? kWhite : kOtherTabTint;
}

void ItemList::RemoveButtons() {
    m_ItemsPanel->Owner().DestroyChildren();
    // The handles must go together with their cards, because OnFrame and ShowCheck follow each one
    // without a check.
    m_Buttons.clear();
}

Object& ItemList::AddButton(const Template& card, const ScriptableObjBase& item, Picture icon, int number,
                            Callback<int, int> select) {
    Object& object = Instantiate(card, item.m_ItemID, m_ItemsPanel->Owner());
    auto& button = *object.Get<ItemListButton>();
    button.m_ItemNum = number;
    button.f_Clicked = std::move(select);
    button.m_FarsiTitles->SetText(TitleOf(item));
    button.m_MainBody->Owner().name = fmt::format("BtnClicked:{}", number);
    UISystem::FindImage(object, "img-icon")->picture = std::move(icon);
    ShowOwnership(object, item);
    m_Buttons.emplace_back(button);
    return object;
}

void ItemList::ShowCheck(int number) {
    for (const auto& button : m_Buttons) {
        UISystem::FindImage(button->Owner(), "img-check")->SetActive(button->m_ItemNum == number);
    }
}

void ItemList::Offer(const ScriptableObjBase& item, Picture picture, int number, Price price, Callback<> buy) {
    if (!RequireFunds(price, {*this, &ItemList::ShowStore})) return;
    // Stored before the question is asked, so that `buy` can read it. When the funds fall short,
    // the earlier number stays.
    m_TempItemsNum = number;
    ConfirmPurchase(item, std::move(picture), price, std::move(buy));
}

void ItemList::OnFrame() {
    for (const auto& button : m_Buttons) button->m_IsSelected = IsInUse(button->m_ItemNum);
}

}  // namespace pelmora
