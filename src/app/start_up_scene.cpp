#include "ads/tapsell_plus_control.h"
#include "app/scenes.h"
#include "backend/account/game_loading_ui.h"
#include "backend/scene_parts.h"
#include "competitions/rules/league_collection.h"
#include "data/data_storage_loader.h"
#include "data/sound_gallery.h"
#include "data/start_up.h"
#include "engine/scene/scene.h"
#include "menus/profile/avatar_system.h"
#include "online/client_control.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

/// Some choices wait for the next save. Made only once the progress is loaded, so it can never save an empty one.
class SaveOnQuit final : public Component {
    void OnQuit() override { Shared<DataStorage>().SaveData(); }
};

}  // namespace

void BuildStartUpScene(Object& scene) {
    AddToScene<FixFrameRate>(scene);
    AddToScene<DataStorageLoader>(scene, std::vector<std::function<void()>>{
                                             [] { Shared<LeagueCollection>().LoadData(); },
                                             [] { AddToScene<SaveOnQuit>(Shared<Scene>().PersistentRoot()); },
                                         });
    StartAdNetwork();
    AddPlayerStore(scene);
    AddToScene<AvatarSystem>(scene);
    AddToScene<GameLoadingUI>(scene);
    AddToScene<ClientControl>(Shared<Scene>().PersistentRoot());
    AddSoundGallery(scene);
    AddToScene<UISystem>(scene, "SplashUI");
}

}  // namespace pelmora
