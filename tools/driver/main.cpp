#include <iostream>

#include <CLI/CLI.hpp>

#include "driver/commands.h"
#include "engine/device/desktop_device.h"
#include "engine/scene/fault.h"
#include "engine/scene/scene.h"
#include "engine/storage/folder_lock.h"

namespace pelmora {
namespace {

void Drive(Driver::Options options) {
    {
        // Each data folder is a device of its own, as it is for the game.
        const FolderLock lock(options.game.dataFolder);
        options.device.m_DeviceId = DesktopDevice(options.game.dataFolder, "").DeviceId();
    }
    Driver driver(options);
    for (std::string line; !Shared<Scene>().IsQuitRequested() && std::getline(std::cin, line);) {
        if (!line.empty()) std::cout << Execute(driver, line) << std::endl;
    }
}

}  // namespace
}  // namespace pelmora

int main(int argc, char** argv) {
    pelmora::Driver::Options options;
    std::pair<int, int> size{1600, 900};
    CLI::App arguments("Pelmora without a window: reads a command a line and answers each with a line of JSON");
    arguments.add_option("--data-dir", options.game.dataFolder, "Where progress is kept")->capture_default_str();
    arguments.add_option("--settings", options.game.settingsFile, "A JSON file laid over the default settings");
    arguments.add_option("--seed", options.game.seed, "The seed of the game's random numbers");
    arguments.add_option("--size", size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(64, 8192));
    arguments.add_flag("--realtime", options.realtime, "Run at the speed of the clock");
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
