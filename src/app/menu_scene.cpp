/*
 * Assembles the menu scene from its services, the backdrop and the screens. One result is handed
 * along, from the backdrop to the UI system, so the backdrop has to be built first.
 */
#include "ads/tapsell_plus_control.h"
#include "app/scenes.h"
#include "backend/scene_parts.h"
#include "clans/scene_parts.h"
#include "data/image_manager.h"
#include "data/music_player.h"
#include "data/sound_gallery.h"
#include "data/time_control.h"
#include "menus/backdrop/backdrop.h"
#include "menus/profile/avatar_system.h"
#include "menus/progression/xp_bar_add.h"
#include "online/lobby/online_lobby_control.h"
#include "online/lobby/rozede_lobby.h"
#include "ui/animation/base_script_anim.h"
#include "ui/ui_system.h"

namespace pelmora {

void BuildMenuScene(Object& scene) {
    AddSoundGallery(scene);
    AddMusicPlayer(scene, "menu");
    AddPlayerStore(scene);
    AddToScene<AvatarSystem>(scene);
    AddWebScriptClients(scene);
    AddClanServices(scene);
    AddTimeControl(scene, UpdateStoreJsons);
    AddToScene<ImageManager>(scene);
    AddToScene<BaseScriptAnim>(scene);
    AddToScene<OnlineLobbyControl>(scene);
    AddToScene<RozedeLobby>(scene);
    // Relies on the start-up scene, which has already called StartAdNetwork.
    AddAdService(scene);
    AddToScene<XPBarAdd>(scene);

    const auto previews = AddMenuBackdrop(scene);
    // The previews are assigned after Add has returned, so the constructor of UISystem cannot use
    // them.
    AddToScene<UISystem>(scene, "MainMenuUI").m_SquadSettings = previews;
}

}  // namespace pelmora
