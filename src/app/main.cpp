/*
 * Reads the command line, builds a Game in a desktop window and runs frames until the scene asks
 * to quit. Play owns the Game, so when a frame throws, the Game is destroyed, and its scene told
 * of the quit, before main logs the error and returns 1.
 */
#include <random>

#include <CLI/CLI.hpp>

#include "app/window_loop.h"
#include "engine/audio/audio.h"
#include "engine/device/desktop_device.h"
#include "engine/device/no_ad_network.h"
#include "engine/render/renderer.h"

namespace pelmora {
namespace {

void Play(const Game::Options& options) {
    Game game(options, [&] {
        Provide<Device, DesktopDevice>(options.dataFolder, PELMORA_VERSION);
        Provide<AdNetwork, NoAdNetwork>();
        Shared<Renderer>().OpenWindow("Pelmora", FindPicture("brand/icon"));
    });
    // Shown before the sound is opened, so the first picture does not wait for that.
    game.Present();
    Shared<Audio>().Open();

    for (FramePacer pacer; !Shared<Scene>().IsQuitRequested();) RunWindowFrame(game, pacer);
}

}  // namespace
}  // namespace pelmora

int main(int argc, char** argv) {
    pelmora::Game::Options options{.seed = std::random_device()()};
    CLI::App arguments("Pelmora, three-a-side football");
    arguments.add_option("--data-dir", options.dataFolder, "Where progress is kept")->capture_default_str();
    arguments.add_option("--settings", options.settingsFile, "A JSON file laid over the default settings");
    // The macro itself returns from main on a bad argument or on --help.
    CLI11_PARSE(arguments, argc, argv);

    try {
        pelmora::Play(options);
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        return 1;
    }
}
