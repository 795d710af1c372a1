/*
 * Lets the player choose a part for each layer and saves the result as his drawn avatar. A tap
 * goes through SelectPart to the shared AvatarSystem, which records the choice in PlayerData, and
 * ShowChoice then sets the preview and the check marks from that data. Saving captures the rig and
 * stores the picture on the device, and the upload starts once the player has confirmed the
 * dialog.
 */
#include "menus/profile/player_avatar_ui.h"

#include "backend/scene_parts.h"
#include "backend/store/db_control.h"
#include "data/sound_gallery.h"
#include "engine/canvas/scroll_view.h"
#include "menus/profile/avatar_system.h"
#include "menus/progression/xp_bar.h"
#include "ui/animation/tween.h"
#include "ui/dialogs/messages.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr const char* kName = "PlayerAvatarUI";
constexpr int kNewFaceText = 12;
constexpr Message kAvatarSaved{22, 3};
constexpr float kSecondsBeforeDialog = 0.1f, kSecondsBeforeUpload = 1;
constexpr float kBounceSpeed = 5, kBounceSize = 0.06f;

}  // namespace

void PlayerAvatarUI::OnFirstFrame() {
    DbControl::m_Current->OnInsertedData.Subscribe({*this, &PlayerAvatarUI::HandleDataInserted});
    m_WaitingPanel->SetActive(false);
    WearChoice();
    for (int layer = 0; layer < kAvatarLayers; ++layer) {
        const auto& parts = m_Contents.m_AvatarPartList[layer].m_Parts;
        for (int part = 0; part < std::ssize(parts); ++part) AddButton(layer, part);
    }
    // Comes last, since it sets the check marks of the cards that the loop has just made.
    ShowChoice();
}

void PlayerAvatarUI::AddButton(int layer, int part) {
    const item::AvatarPart& item = m_Contents.m_AvatarPartList[layer].m_Parts[part];
    // The tabs have to be in layer order, as the layer number is used as their index.
    Object& page = m_ListPanel->m_Tabs.at(layer)->Find<ScrollView>()->Owner();
    Object& card = Instantiate(UISystem::m_Main->m_UIData.m_UIElementsPrefabs.at(0), item.m_ItemID, page);
    auto& button = *card.Get<ItemListButton>();
    // ShowChoice tells the cards apart by these two numbers: a card with 2 and 5 is checked when
    // m_PlayerAvatarParts[2] is 5.
    button.m_ItemNum = layer;
    button.m_ItemNum2 = part;
    button.f_Clicked = {*this, &PlayerAvatarUI::SelectPart};
    button.m_FarsiTitles->SetText(TitleOf(item));
    button.m_MainBody->Owner().name = fmt::format("SelectPart:{}:{}", layer, part);
    // A part without a sprite is shown by its icon. The preview has no such fallback, and there
    // the layer's picture becomes null.
    UISystem::FindImage(card, "img-icon")->picture = item.m_PartSprite ? item.m_PartSprite : item.m_Icon;
    UISystem::FindImage(card, "img-lock")->SetActive(false);
    m_Buttons.emplace_back(button);
}

// The rig is shared, and may have been dressed as another player since.
void PlayerAvatarUI::WearChoice() const {
    AvatarSystem::m_Main->Dress(m_PlayerData.m_PlayerAvatarParts);
}

void PlayerAvatarUI::ShowChoice() {
    for (int layer = 0; layer < kAvatarLayers; ++layer) {
        const auto& parts = m_Contents.m_AvatarPartList[layer].m_Parts;
        // The stored numbers must be parts of the catalogue, for at() throws on any other.
        m_PreviewParts[layer]->picture = parts.at(m_PlayerData.m_PlayerAvatarParts[layer]).m_PartSprite;
    }
    for (const auto& button : m_Buttons) {
        button->m_IsSelected = m_PlayerData.m_PlayerAvatarParts[button->m_ItemNum] == button->m_ItemNum2;
        button->Owner().FindObject("img-check")->SetActive(button->m_IsSelected);
    }
}

bool PlayerAvatarUI::SelectPart(int layer, int part) {
    // Changes the parts in PlayerData at once, whereas the picture, the picture number and
    // SaveData wait for the save button.
    AvatarSystem::m_Main->SetSprite(layer, part);
    ShowChoice();
    // Half a sine wave: the scale is 1 at the start, 1.06 halfway and 1 again at the end, so the
    // preview returns to its own size. The parts laid over it are its children and swell with it.
    Run(Tween(kBounceSpeed, [this](float progress) {
        m_Preview->Owner().Parent()->scale = Vec3(1 + kBounceSize * std::sin(kPi * progress));
    }));
    return true;
}

void PlayerAvatarUI::Btn_SaveImage() {
    // m_IsSaving keeps a second tap from starting another save before the dialog is up.
    if (!m_IsSaving && RequireInternet()) Run(Co_SaveImage());
    SoundGallery::PlaySound("pop1");
}

Routine PlayerAvatarUI::Co_SaveImage() {
    m_IsSaving = true;
    // There is no wait between dressing and capturing, so nothing else can dress the rig in
    // between.
    WearChoice();
    const Picture picture = AvatarSystem::m_Main->GenerateAvatar();
    AvatarSystem::m_Main->m_GeneratedAvatar = m_PlayerData.m_PlayerAvatarSprite = picture;
    // From now on AvatarSystem::UpdatePlayerPicture draws the player from his parts and not from
    // the stock pictures.
    m_PlayerData.m_PlayerImageNum = kDrawnAvatar;
    m_PlayerData.SaveData();
    UpdateStoreJsons();
    co_await Seconds(kSecondsBeforeDialog);

    auto& dialog = *UISystem::ShowMessage_B("UIMessage_B", UIMessage_B::kOk, MessageText(kNewFaceText), nullptr);
    dialog.ShowPortrait(picture);
    // The avatar is already saved on the device at this point, and only the upload depends on the
    // OK.
    dialog.f_Clicked_OK = {*this, &PlayerAvatarUI::MessageAvatarOkClicked};
    m_IsSaving = false;
}

bool PlayerAvatarUI::MessageAvatarOkClicked() {
    SoundGallery::PlaySound("pop1");
    Run(Co_Upload());
    return true;
}

Routine PlayerAvatarUI::Co_Upload() {
    m_WaitingPanel->SetActive(true);
    co_await Seconds(kSecondsBeforeUpload);
    co_await Succeeds(DbControl::UpdateAvatarInDatabaseAsync(m_PlayerData.m_PlayerEmail, kDrawnAvatar));
    m_WaitingPanel->SetActive(false);
}

// Called by the store's event and not by Co_Upload, so it answers whatever insertion the store
// reports.
void PlayerAvatarUI::HandleDataInserted() {
    ShowDialog(UIMessage_A::kOk, kAvatarSaved).f_Clicked_OK = {*this, &PlayerAvatarUI::MessageOkClicked};
}

bool PlayerAvatarUI::MessageOkClicked() {
    UISystem::RemoveUI(kName);
    if (XPBar::m_Current) XPBar::m_Current->UpdateInfo();
    return true;
}

void PlayerAvatarUI::BtnBack() {
    UISystem::RemoveUI(kName);
    SoundGallery::PlaySound("pop1");
}

}  // namespace pelmora
