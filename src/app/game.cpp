/*
 * Starts one run of the game, moves it on and turns it into pictures. The constructor sets up the
 * shared services, checks the assets, has the caller install the platform and loads the start-up
 * scene. Present and Capture both go through Compose, which draws the world first and the canvas
 * over it.
 */
#include "app/game.h"

#include <cstdlib>

#include "app/asset_check.h"
#include "app/scenes.h"
#include "app/template_list.h"
#include "data/scene_names.h"
#include "data/settings.h"
#include "engine/canvas/canvas_system.h"
#include "engine/core/random.h"
#include "engine/device/ad_network.h"
#include "engine/device/analytics_file.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"
#include "ui/kit/theme.h"
#include "ui/localization/language_switcher.h"

namespace pelmora {

std::string Game::DefaultDataFolder() {
    const char *dataHome = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME=/home/player the result is
    // /home/player/.local/share/pelmora/default; without HOME it starts from the working
    // directory.
    const std::string root = dataHome && *dataHome ? dataHome : std::string(home ? home : ".") + "/.local/share";
    return root + "/pelmora/default";
}

Game::Game(const Options& options, const std::function<void()>& providePlatform) : m_Lock(options.dataFolder) {
    const auto& settings = options.settingsFile.empty() ? Shared<Settings>() : Provide<Settings>(options.settingsFile);
    g_LogEveryFrame = settings.logEveryFrame;
    Provide<Random>(options.seed);
    Provide<Preferences>(options.dataFolder);
    Provide<Credentials>(options.dataFolder);
    Provide<Analytics, AnalyticsFile>(options.dataFolder);
    AddAllTemplates();
    CheckAssets();
    LanguageSwitcher::RestoreLanguage();
    ReadAheadSplash();
    providePlatform();

    Scene& scene = Shared<Scene>();
    scene.Register(kStartUpScene, BuildStartUpScene);
    scene.Register(kMenuScene, BuildMenuScene);
    scene.Register(kMatchScene, BuildMatchScene);
    scene.Load(kStartUpScene);
    // The window loop is preceded by a Present, so the scene gets a frame of no length before
    // that.
    scene.Tick(0);
}

Game::~Game() {
    // The members still exist in this body, so the hooks that save on quitting run while the
    // folder is locked.
    Shared<Scene>().NotifyQuit();
}

void Game::Tick(float seconds) {
    Shared<AdNetwork>().Poll();
    Shared<Scene>().Tick(seconds);
}

const DrawList& Game::Compose() {
    m_DrawList.Reset(ScreenSize());
    // The world moves with its view, but the screens over it mostly hold still.
    m_DrawList.FollowMotion(false);
    Camera::DrawWorld(m_DrawList);
    m_DrawList.FollowMotion(true);
    Shared<CanvasSystem>().Draw(m_DrawList);
    // Kept so that Composed can give out this picture again without composing twice in a frame.
    m_Composed = &m_Settled.Apply(m_DrawList, Shared<Renderer>().CanBlendPremultiplied());
    return *m_Composed;
}

void Game::Present() {
    Shared<Renderer>().Present(Compose(), theme::kPanel);
}

Bitmap Game::Capture() {
    return Shared<Renderer>().Capture(Compose(), theme::kPanel);
}

}  // namespace pelmora
