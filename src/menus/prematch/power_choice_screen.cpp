/*
 * Shows the two sides and holds the match back until the powers are settled. RequirePowerChoice
 * offers a video when the stock is empty, asks for a choice when nothing is chosen, and otherwise
 * lets the caller go on. The video's reward is added, chosen and followed by Proceed after a
 * pause, while declining the offer calls Proceed directly.
 */
#include "menus/prematch/power_choice_screen.h"

#include <algorithm>

#include "ads/rewarded_video.h"
#include "data/sound_gallery.h"
#include "engine/core/random.h"
#include "menus/backdrop/squad_customize.h"
#include "menus/prematch/power_select_panel.h"
#include "ui/dialogs/messages.h"
#include "ui/localization/people.h"

namespace pelmora {
namespace {

constexpr int kFreePowerOffer = 49, kChooseAPower = 53, kFirstPowerPicture = 33;
constexpr float kSecondsToSeeThePower = 1;

Message WithAnyPower(int text) {
    // Power 2 gives picture 33 + 2 = 35, so the pictures must follow one another in the order of
    // the power numbers. The draw is for show only and does not settle which power is won.
    return {text, kFirstPowerPicture + RandomInt(0, power::kCount)};
}

}  // namespace

void PowerChoiceScreen::ShowPlayer() {
    const PlayerData& player = Shared<PlayerData>();
    ShowSide(SquadCustomize::kOwn, player.m_PlayerName, player.m_PlayerAvatarSprite);
}

void PowerChoiceScreen::ShowOpponent() {
    ShowSide(SquadCustomize::kOpponent, OpponentName(), OpponentPicture());
}

void PowerChoiceScreen::ShowSide(int side, std::string_view name, Picture logo) {
    m_PlayerSquads[side]->SetActive(true);
    m_PlayerNames[side]->SetText(ShownName(name));
    m_PlayerLogos[side]->picture = std::move(logo);
}

void PowerChoiceScreen::SubscribeToPowerReward() {
    SubscribeToVideo(placement::kPowerVideo, {*this, &PowerChoiceScreen::HandleGetPowerReward});
}

bool PowerChoiceScreen::RequirePowerChoice() {
    if (std::ranges::all_of(m_DataStorage.PowerCounts, [](int stock) { return stock == 0; })) {
        auto& offer = ShowDialog(UIMessage_B::kWatchVideoNo, WithAnyPower(kFreePowerOffer));
        offer.f_Clicked_WatchVideoToUnlock = {*this, &PowerChoiceScreen::WatchPowerReward};
        offer.f_Clicked_No = {*this, &PowerChoiceScreen::Proceed};
        SoundGallery::PlaySound("pop1");
        // The match may still follow, but through the dialog's callbacks, so the caller must not
        // start it too.
        return false;
    }
    // One chosen power is enough; only two empty slots count as no choice.
    if (m_DataStorage.PowerNums != std::array{power::kNone, power::kNone}) return true;
    ShowNotice(WithAnyPower(kChooseAPower));
    return false;
}

bool PowerChoiceScreen::WatchPowerReward() {
    RequestVideo(placement::kPowerVideo, {*this, &PowerChoiceScreen::HandleGetPowerReward});
    return true;
}

void PowerChoiceScreen::HandleGetPowerReward() {
    const int won = RandomInt(0, power::kCount);
    // The stock has to rise before BtnPower is called, since that ignores a power with none in
    // stock.
    ++m_DataStorage.PowerCounts[won];
    m_DataStorage.SaveData();
    if (auto* panel = Owner().Find<PowerSelectPanel>()) panel->BtnPower(won);
    After(kSecondsToSeeThePower, &PowerChoiceScreen::Proceed);
}

}  // namespace pelmora
