/*
 * Drives the chat and the leave question of an online match. A pick closes the picker, then
 * ShowMessage or ShowEmoji fills the bubble or picture of one side and starts Co_PopUp on it.
 * Sides are the team numbers 0 and 1, and SideOf finds the right one, so the code works for either
 * team: with m_MyTeam at 1, mine gives 1 and the other player 0. The late frame keeps names,
 * portraits and visibility up to date.
 */
#include "online/screens/multi_game_ui.h"

#include <utility>

#include "data/scene_names.h"
#include "data/sound_gallery.h"
#include "engine/scene/scene.h"
#include "match/screens/in_game_item_button.h"
#include "match/screens/match_sides.h"
#include "match/soccer_game_control.h"
#include "online/match_control.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr float kGrowthRate = 2, kShownFor = 2;
constexpr Color kUnavailable{0.6f, 0.6f, 0.6f, 0.6f};

}  // namespace

void MultiGameUI::OnFirstFrame() {
    Log("we are in multi game ui");
    Image_PowerImages.back()->color = kUnavailable;
    for (int num = 0; const auto& label : m_MessageTexts) label->SetText(Phrase(num++));
    for (int num = 0; const auto& image : m_EmojiImages) image->picture = m_Contents.m_ChatEmojis.at(num++);
    OnLateFrame();
}

void MultiGameUI::OnLateFrame() {
    for (const int side : {0, 1}) {
        m_PlayerNameTexts[side]->SetText(NameOf(side));
        m_PlayerIconImages[side]->picture = AvatarOf(side);
    }
    const Object* hud = UISystem::FindOpenUIByName("SoccerInGameUI");
    // A HUD that is not open counts as hidden. Just the body is switched, so this component's own
    // object stays active and can bring it back.
    m_Body->SetActive(hud && hud->IsActive());
}

const std::string& MultiGameUI::Phrase(int num) const {
    // Both entries are fetched before one is chosen, so the English list must be as long as the
    // other in any language.
    return InLanguage(m_Contents.m_ChatMessages.at(num), m_Contents.m_ChatMessagesEnglish.at(num));
}

void MultiGameUI::Btn_CloseMessage() {
    m_MessagePanel->SetActive(false);
    SoundGallery::PlaySound("button32");
}

void MultiGameUI::Btn_SelectMessage(int num) {
    Btn_CloseMessage();
    ShowMessage(true, num);
}

void MultiGameUI::Btn_SelectEmoji(int num) {
    Btn_CloseMessage();
    ShowEmoji(true, num);
}

void MultiGameUI::ShowMessage(bool mine, int num) {
    const Handle<Object>& bubble = m_MessageBobles[SideOf(mine)];
    UISystem::FindText(*bubble, "text-msg")->SetText(Phrase(num));
    Run(Co_PopUp(bubble));
}

void MultiGameUI::ShowEmoji(bool mine, int num) {
    Image& emoji = *m_MessageEmojiImages[SideOf(mine)];
    emoji.picture = m_Contents.m_ChatEmojis.at(num);
    Run(Co_PopUp(emoji.Owner()));
}

// The handle is taken by value because the routine goes on after its caller has returned;
// ShowEmoji passes a temporary one.
Routine MultiGameUI::Co_PopUp(Handle<Object> bubble) {
    SoundGallery::PlaySound("pop4");
    bubble->SetActive(true);
    // At a rate of 2 per second the growth takes half a second, and the bubble then stays for 2
    // seconds more.
    for (float size = 0; size < 1; size += kGrowthRate * DeltaTime()) {
        bubble->scale = Vec3(size);
        co_await NextFrame();
    }
    // The loop stops short of full size: with frames of 0.125 seconds it shows 0, 0.25, 0.5 and
    // 0.75, then ends at 1 without drawing it.
    bubble->scale = Vec3(1);
    co_await Seconds(kShownFor);
    bubble->SetActive(false);
}

void MultiGameUI::Btn_ExitGameYes() {
    m_ExitMessage->SetActive(false);
    SoundGallery::PlaySound("pop4");
}

void MultiGameUI::Btn_ExitGameNo() {
    // Sets the flag and tests its old value in one step, so a match that has already ended is not
    // reported or abandoned again.
    if (std::exchange(m_GameplayData.m_GameEnded, true)) return;
    m_GameplayData.m_GameEndResult = SideOf(false);
    // The number after the percent sign is the other side, the same value as the result stored
    // above: a player on team 0 sends 1.
    MatchControl::m_Main->SendGameMessage(fmt::format("{}%{}", MessageCodes::GM_EndGame, SideOf(false)));
    SoccerGameControl::m_Main->Abandon();
    LoadScene(kMenuScene);
    SoundGallery::PlaySound("pop4");
}

void MultiGameUI::Btn_RemoveObject() {
    // Works as a switch: state 2 goes back to 0, while 0 or 1 clears the marks on the items and
    // becomes 2.
    if (m_StateNum >= kRemoving) {
        m_StateNum = kNothingSelected;
        return;
    }
    for (const auto& button : m_ItemButtons) button->m_BackImage->picture = button->m_BackSprites.at(0);
    m_SelectedBack->SetActive(false);
    m_StateNum = kRemoving;
}

}  // namespace pelmora
