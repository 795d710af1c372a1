/*
 * Handles the hub's buttons and leads to the other screens. Most large screens open through
 * LeaveFor, which replaces the hub, while a few open over it with ShowUI. Prompts hand their
 * answers back to the bool methods here. Each late frame also decides whether the hub's face is
 * visible, from what lies above it in the UI stack.
 */
#include "menus/hub/main_menu_ui.h"

#include <algorithm>

#include "data/music_player.h"
#include "data/scene_names.h"
#include "data/sound_gallery.h"
#include "data/store_links.h"
#include "engine/canvas/canvas.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "menus/backdrop/squad_customize.h"
#include "menus/prematch/computer_match.h"
#include "menus/shop/open_shop.h"
#include "ui/dialogs/messages.h"
#include "ui/kit/frames.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr Message kTutorialOffer{76, 27}, kRatingPrompt{42, 8}, kExitPrompt{17, 8};

// A practice side is drawn from the first so many footballers and kits.
constexpr int kPracticeFootballers = 10, kPracticeKits = 56;

}  // namespace

void MainMenuUI::OnLateFrame() {
    RefreshFreeRewards();
    const auto& open = UISystem::m_Main->m_UIStack;
    const auto isPage = [](const Handle<Object>& screen) {
        return screen && screen->IsActive() && screen->Get<FullPage>();
    };
    // The search starts at the hub's own entry, so screens beneath it don't count. If the hub is
    // not in the stack the range is empty and the face stays on.
    m_Face->SetActive(std::none_of(std::find(open.begin(), open.end(), &Owner()), open.end(), isPage));
}

// A screen may have been opened over the hub while it waited for the server. That goes too; dialogs and pop-ups, which
// are drawn above every screen's order, stay.
void MainMenuUI::LeaveFor(std::string_view screen, const std::vector<Handle<Object>>& above) {
    // A copy, because opening and removing screens changes the stack. Taken before ShowUI, it also
    // leaves out the new screen, which therefore can't be closed by the loop below.
    const std::vector<Handle<Object>> earlier = UISystem::m_Main->m_UIStack;
    // When the new screen can't be shown nothing is closed, so the player keeps the hub.
    if (!UISystem::ShowUI(screen)) return;
    for (const auto& open : earlier) {
        const Canvas* canvas = open ? open->Find<Canvas>() : nullptr;
        const bool stays = std::find(above.begin(), above.end(), open) != above.end();
        if (canvas && !stays && canvas->order < UISystem::m_Main->m_LayerOrder) UISystem::RemoveUI(*open);
    }
    // The new screen was opened last, so the kept ones are raised over it again, in the order
    // given.
    for (const auto& over : above) {
        if (over && !over->IsDestroyed()) UISystem::BringToFront(*over);
    }
}

void MainMenuUI::BtnOfflinePractice() {
    ComputerSide opponent{.players = RandomSquad(kPracticeFootballers)};
    // Draws again until the kit differs from the player's own, so the two sides can be told apart.
    do {
        opponent.kit = RandomInt(0, kPracticeKits);
    } while (opponent.kit == m_DataStorage.m_KitNumber);
    SetUpComputerMatch(MatchModes::Friendly, opponent);
    LeaveFor("OfflineMatchUI");
    SoundGallery::PlaySound("pop1");
}

void MainMenuUI::BtnTrain() {
    ShowDialog(UIMessage_A::kYesNo, kTutorialOffer).f_Clicked_Yes = {*this, &MainMenuUI::BtnOKTrain};
}

bool MainMenuUI::BtnOKTrain() {
    // Set before the scene is loaded, so that it already holds when the match starts.
    m_GameplayData.m_TutorialMod = true;
    LoadScene(kMatchScene);
    return true;
}

void MainMenuUI::BtnPlayerSquad() {
    LeaveFor("SquadUI");
    SoundGallery::PlaySound("pop1");
}

void MainMenuUI::BtnStadium() {
    LeaveFor("StadiumUI");
    SoundGallery::PlaySound("pop1");
}

void MainMenuUI::BtnStore() {
    OpenShop(shop_tab::kKits);
    SoundGallery::PlaySound("pop1");
}

void MainMenuUI::BtnAchievements() {
    UISystem::ShowUI("AchievementsUI");
}

void MainMenuUI::Btn_PlayerInfo() {
    // Over the hub, because the profile screens only ever close themselves.
    UISystem::ShowUI("PlayerInfoUI");
    SoundGallery::PlaySound("pop1");
}

void MainMenuUI::Btn_LeaderBoard() {
    if (RequireInternet()) UISystem::ShowUI("PlayerRankingUI");
    SoundGallery::PlaySound("pop1");
}

void MainMenuUI::BtnMusicMute() {
    // The flag is flipped first because ShowMuteState picks its picture from it.
    m_DataStorage.MuteMusic = !m_DataStorage.MuteMusic;
    ShowMuteState();
    MusicPlayer::Current->HandleMute();
    m_DataStorage.SaveData();
}

void MainMenuUI::BtnComment() {
    auto& prompt = ShowDialog(UIMessage_A::kRate, kRatingPrompt);
    prompt.f_Clicked_Yes = {*this, &MainMenuUI::ExitRate_Yes};
    // "No" merely closes this prompt; in BtnExit the same answer quits.
    prompt.f_Clicked_No = {*this, &MainMenuUI::ExitRate_No_Stay};
}

void MainMenuUI::BtnExit() {
    SoundGallery::PlaySound("button32");
    // A player who has already agreed to rate is not asked again and leaves at once.
    if (m_DataStorage.m_PlayerCommented) return Shared<Scene>().RequestQuit();
    auto& prompt = ShowDialog(UIMessage_A::kRate, kExitPrompt);
    prompt.f_Clicked_Yes = {*this, &MainMenuUI::ExitRate_Yes};
    prompt.f_Clicked_No = {*this, &MainMenuUI::ExitRate_No};
}

void MainMenuUI::Btn_Ad() {
    store::OpenMakerPage();
    SoundGallery::PlaySound("pop1");
}

bool MainMenuUI::ExitRate_Yes() {
    // Saved before the rating page opens. From then on BtnExit skips its prompt, and the hub's
    // rating button is hidden.
    m_DataStorage.m_PlayerCommented = true;
    m_DataStorage.SaveData();
    m_CommentBtn->SetActive(false);
    store::OpenRatingPage();
    SoundGallery::PlaySound("pop1");
    return true;
}

bool MainMenuUI::ExitRate_No() {
    Shared<Scene>().RequestQuit();
    return true;
}

void MainMenuUI::ShowMessage(int messageIndex, int graphicIndex) {
    ShowNotice({messageIndex, graphicIndex});
}

}  // namespace pelmora
