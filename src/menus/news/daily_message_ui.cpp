/*
 * Shows the message of the day and leads to the screen that its type stands for. ShowMessage runs
 * on every frame, so data that arrives after the screen has opened still appears. The table of
 * destinations serves both sides: it decides whether the accept button is shown and with which
 * picture, and later where BtnAccept goes. A type that is not in the table leaves a message that
 * can only be closed.
 */
#include "menus/news/daily_message_ui.h"

#include <algorithm>

#include "backend/web/check_server_message.h"
#include "data/sound_gallery.h"
#include "menus/shop/open_shop.h"
#include "menus/squad/squad_ui.h"
#include "ui/ui_system.h"
#include "ui/widgets/ui_tab_control.h"

namespace pelmora {
namespace {

struct Destination {
    std::string_view type, picture, screen;
    /// What the screen shows first.
    void (*show)(Object& screen);
};

// A template gives each tab a plain function of its own, whose address fits Destination::show. A
// lambda that captured the tab number could not be stored there.
template <int Tab>
void SelectTab(Object& shop) {
    shop.Find<UITabControl>()->SelectTab(Tab);
}

void ShowAccessories(Object& squad) {
    squad.Get<SquadUI>()->BtnAccessories();
}

void ShowAsItIs(Object& /*screen*/) {}

constexpr std::array kDestinations{
    Destination{"coin", "rewards/coins-large", "CoinShopUI", SelectTab<shop_tab::kCoins>},
    Destination{"gem", "rewards/gems-large", "CoinShopUI", SelectTab<shop_tab::kGems>},
    Destination{"kit", "icons/shirt", "CoinShopUI", SelectTab<shop_tab::kKits>},
    Destination{"power", "powers/double-goals", "CoinShopUI", SelectTab<shop_tab::kPowers>},
    Destination{"accessory", "accessories/shoe-wing", "SquadUI", ShowAccessories},
    Destination{"rozede", "clans/banner", "RozedeMainUI", ShowAsItIs},
};

// The match is exact, so an empty or unknown type gives null. The result points into the constant
// table and stays valid for the whole run.
const Destination* FindDestination(std::string_view type) {
    const auto* found = std::ranges::find(kDestinations, type, &Destination::type);
    return found == kDestinations.end() ? nullptr : found;
}

}  // namespace

void DailyMessageUI::ShowMessage() {
    const CheckServerMessage& check = *CheckServerMessage::m_Main;
    // Until the data is there, the text and pictures set by the layout stay as they are.
    if (!check.m_GotData) return;
    m_MessageType = check.m_MessageType;
    m_MessageImage->picture = check.m_MessageSprite;
    m_MessageText->SetText(check.m_MessageText);

    const Destination* destination = FindDestination(m_MessageType);
    m_AcceptButton->SetActive(destination != nullptr);
    m_TypeImage->SetActive(!check.m_MessageSprite);
    // With an unknown type the picture from the layout remains.
    if (destination) m_TypeImage->picture = FindPicture(destination->picture);
}

// The destination takes the hub's place and the message only steps aside. The day's reward, which the same opening of
// the hub may have offered, stays in sight over the destination: it is offered once, and would be lost beneath it.
void DailyMessageUI::BtnAccept() {
    const Destination* destination = FindDestination(m_MessageType);
    if (!destination) return;
    Object* screen = UISystem::ShowUI(destination->screen);
    // Checked before anything is closed: if the destination did not open, the hub and the message
    // both stay.
    if (!screen) return;
    Owner().SetActive(false);
    UISystem::RemoveUI("MainMenuUI");
    destination->show(*screen);
    if (Object* reward = UISystem::FindOpenUIByName("DailyRewardUI")) UISystem::BringToFront(*reward);
}

void DailyMessageUI::BtnCancel() {
    m_DataStorage.m_DailyMessageMenuUI = true;
    m_DataStorage.SaveData();
    UISystem::RemoveUI(Owner());
    SoundGallery::PlaySound("pop1");
}

}  // namespace pelmora
