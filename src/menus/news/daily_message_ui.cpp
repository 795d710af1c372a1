#include "menus/news/daily_message_ui.h"

#include <algorithm>

#include "backend/web/check_server_message.h"
#include "data/sound_gallery.h"
#include "menus/shop/open_shop.h"
#include "menus/squad/squad_ui.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

struct Destination {
    std::string_view type, picture;
    /// In place of the message, the hub and whatever else the hub has opened.
    void (*open)();
};

void OpenAccessories() {
    UISystem::ShowOnly("SquadUI")->Get<SquadUI>()->BtnAccessories();
}

constexpr std::array kDestinations{
    Destination{"coin", "rewards/coins-large", [] { OpenShop(shop_tab::kCoins); }},
    Destination{"gem", "rewards/gems-large", [] { OpenShop(shop_tab::kGems); }},
    Destination{"kit", "icons/shirt", [] { OpenShop(shop_tab::kKits); }},
    Destination{"power", "powers/double-goals", [] { OpenShop(shop_tab::kPowers); }},
    Destination{"accessory", "accessories/shoe-wing", OpenAccessories},
    Destination{"rozede", "clans/banner", [] { UISystem::ShowOnly("RozedeMainUI"); }},
};

const Destination* FindDestination(std::string_view type) {
    const auto* found = std::ranges::find(kDestinations, type, &Destination::type);
    return found == kDestinations.end() ? nullptr : found;
}

}  // namespace

void DailyMessageUI::ShowMessage() {
    const CheckServerMessage& check = *CheckServerMessage::m_Main;
    if (!check.m_GotData) return;
    m_MessageType = check.m_MessageType;
    m_MessageImage->picture = check.m_MessageSprite;
    m_MessageText->SetText(check.m_MessageText);

    const Destination* destination = FindDestination(m_MessageType);
    m_AcceptButton->SetActive(destination != nullptr);
    m_TypeImage->SetActive(!check.m_MessageSprite);
    if (destination) m_TypeImage->picture = FindPicture(destination->picture);
}

void DailyMessageUI::BtnAccept() {
    const Destination* destination = FindDestination(m_MessageType);
    if (destination) destination->open();
}

void DailyMessageUI::BtnCancel() {
    m_DataStorage.m_DailyMessageMenuUI = true;
    m_DataStorage.SaveData();
    UISystem::RemoveUI(Owner());
    SoundGallery::PlaySound("pop1");
}

}  // namespace pelmora
