/*
 * Lets the player choose and buy stadiums, balls and weathers through one set of methods that take
 * the list as a parameter. A tap goes through SelectItem to the list in m_ItemTypeNum; an owned
 * item is stored as the choice, and another is offered for sale. The choices live in DataStorage,
 * and ShowChoices redraws the backdrop and pictures from there.
 */
#include "menus/stadium/stadium_ui.h"

#include "data/sound_gallery.h"
#include "menus/backdrop/main_menu_fields_control.h"
#include "menus/backdrop/squad_customize.h"
#include "ui/ui_system.h"

namespace pelmora {

void StadiumUI::OnFirstFrame() {
    ShowChoices();
    UpdateListButtons(kStadiums);
}

// Whatever is neither the stadiums nor the balls is taken as the weathers.
ScriptableObjBase& StadiumUI::ItemOf(List list, int number) const {
    if (list == kStadiums) return m_Contents.m_Stadiums.at(number);
    if (list == kBalls) return m_Contents.m_Balls.at(number);
    return m_Contents.m_Weathers.at(number);
}

Price StadiumUI::PriceOf(List list, int number) const {
    // Stadiums cost coins; balls and weathers cost gems.
    return list == kStadiums ? InCoins(ItemOf(list, number)) : InGems(ItemOf(list, number));
}

int& StadiumUI::Chosen(int list) const {
    // Indexed by the list number, so the order must match the list constants; at() throws for a
    // number outside the table.
    static constexpr std::array kChosen{&DataStorage::m_FieldNumber, &DataStorage::m_BallNumber,
                                        &DataStorage::m_WeatherNumber};
    return m_DataStorage.*kChosen.at(list);
}

void StadiumUI::UpdateListButtons(int list) {
    ShowChosenTab(m_ListTabs, list);
    // The exchange stores the new list and returns the old one. Rebuilding the same list, as after
    // a purchase, therefore keeps the scroll position.
    if (std::exchange(m_ItemTypeNum, list) != list) m_ItemsPanel->ScrollToStart();
    const Callback<int, int> select{*this, &StadiumUI::SelectItem};
    if (list == kStadiums) ShowList(m_FieldItemButton, m_Contents.m_Stadiums, select);
    if (list == kBalls) ShowList(m_FieldItemButton, m_Contents.m_Balls, select);
    if (list == kWeathers) ShowList(m_FieldItemButton, m_Contents.m_Weathers, select);
}

bool StadiumUI::SelectItem(int number, int /*secondNumber*/) {
    if (m_ItemTypeNum == kStadiums) SelectField(number);
    if (m_ItemTypeNum == kBalls) SelectBall(number);
    if (m_ItemTypeNum == kWeathers) SelectWeather(number);
    return false;
}

bool StadiumUI::Select(List list, int number, bool (StadiumUI::*purchase)()) {
    const ScriptableObjBase& item = ItemOf(list, number);
    if (item.Owned()) {
        Choose(list, number);
        ShowCheck(number);
    } else {
        Offer(item, item.m_Icon, number, PriceOf(list, number), {*this, purchase});
    }
    SoundGallery::PlaySound("button32");
    return true;
}

bool StadiumUI::Buy(List list) {
    const int number = m_TempItemsNum;
    // Choose runs inside Purchase before it saves, so the new item is saved as the chosen one.
    if (Purchase(ItemOf(list, number), PriceOf(list, number), kItemXP, [&] { Choose(list, number); })) {
        UpdateListButtons(list);
    }
    return true;
}

void StadiumUI::Choose(List list, int number) {
    Chosen(list) = number;
    // Must follow the assignment, since it shows what is stored.
    ShowChoices();
}

void StadiumUI::ShowChoices() {
    MainMenuFieldsControl::m_Main->ShowSavedChoices();
    SquadCustomize::Own().SetBall();
    m_BallImage->picture = ItemOf(kBalls, Chosen(kBalls)).m_Icon;
    m_WeatherImage->picture = ItemOf(kWeathers, Chosen(kWeathers)).m_Icon;
}

void StadiumUI::BtnExit() {
    UISystem::ShowOnly("MainMenuUI");
    SoundGallery::PlaySound("pop1");
}

}  // namespace pelmora
