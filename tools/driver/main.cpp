#include <iostream>

#include <CLI/CLI.hpp>
#include <poll.h>
#include <unistd.h>

#include "driver/commands.h"
#include "engine/device/desktop_device.h"
#include "engine/scene/fault.h"
#include "engine/scene/scene.h"
#include "engine/storage/folder_lock.h"

namespace pelmora {
namespace {

bool HasInput() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    return std::cin.rdbuf()->in_avail() > 0 || poll(&input, 1, 0) != 0;
}

/// In real time the game does not stand still between two commands, so several can be played against each other.
bool NextCommand(Driver& driver, bool realtime, std::string& line) {
    const Scene& scene = Shared<Scene>();
    while (realtime && !scene.IsQuitRequested() && !HasInput()) driver.Frame();
    return !scene.IsQuitRequested() && std::getline(std::cin, line);
}

void Drive(Driver::Options options) {
    {
        // Each data folder is a device of its own, as it is for the game.
        const FolderLock lock(options.game.dataFolder);
        options.device.m_DeviceId = DesktopDevice(options.game.dataFolder, "").DeviceId();
    }
    Driver driver(options);
    for (std::string line; NextCommand(driver, options.realtime, line);) {
        if (!line.empty()) std::cout << Execute(driver, line) << std::endl;
    }
}

}  // namespace
}  // namespace pelmora

int main(int argc, char** argv) {
    // Gives the standard input a buffer of its own, which HasInput can look into.
    std::ios::sync_with_stdio(false);
    pelmora::Driver::Options options;
    std::pair<int, int> size{1600, 900};
    CLI::App arguments("Pelmora without a window: reads a command a line and answers each with a line of JSON");
    arguments.add_option("--data-dir", options.game.dataFolder, "Where progress is kept")->capture_default_str();
    arguments.add_option("--settings", options.game.settingsFile, "A JSON file laid over the default settings");
    arguments.add_option("--seed", options.game.seed, "The seed of the game's random numbers");
    arguments.add_option("--size", size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(64, 8192));
    arguments.add_flag("--realtime", options.realtime, "Run at the speed of the clock, also between commands");
    CLI11_PARSE(arguments, argc, argv);
    options.size = {size.first, size.second};

    try {
        pelmora::Drive(options);
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        return 1;
    }
    return engine::FaultCount() > 0;
}
