/*
 * Assembles the match scene: first the services, then the match, then what links it to the rest of
 * the game. BuildMatch returns the control that the hang-up handler and the competitions attach
 * to, so they have to follow it.
 */
#include "match/match_scene.h"

#include "ads/app_metrica_loging_events.h"
#include "ads/tapsell_plus_control.h"
#include "app/scenes.h"
#include "backend/scene_parts.h"
#include "clans/scene_parts.h"
#include "competitions/scene_parts.h"
#include "data/music_player.h"
#include "data/sound_gallery.h"
#include "data/time_control.h"
#include "menus/profile/avatar_system.h"
#include "menus/progression/xp_bar_add.h"
#include "online/client_control.h"
#include "online/match_control.h"
#include "ui/animation/base_script_anim.h"
#include "ui/ui_system.h"

namespace pelmora {

void BuildMatchScene(Object& scene) {
    AddSoundGallery(scene);
    AddMusicPlayer(scene, "match");
    AddPlayerStore(scene);
    AddToScene<AvatarSystem>(scene);
    AddTimeControl(scene, UpdateStoreJsons);
    AddToScene<BaseScriptAnim>(scene);
    AddToScene<MatchControl>(scene);
    AddAdService(scene);
    AddToScene<AppMetricaLogingEvents>(scene);
    AddToScene<XPBarAdd>(scene);
    AddToScene<UISystem>(scene);
    SoccerGameControl& match = BuildMatch(scene);
    // The client sits on the persistent root, put there by the start-up scene, so it is looked up
    // when the event comes and not held here.
    match.m_OnHangUp.Subscribe({match, [] { ClientControl::Current->CloseConnection(true); }});
    ConnectCompetitions(match);
    AddClanMatchReport(scene);
}

}  // namespace pelmora
