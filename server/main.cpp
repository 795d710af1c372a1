/*
 * Starts the server: reads the options, layers the settings files, builds the endpoints and runs
 * the transport until SIGINT or SIGTERM stops it. An exception on the way, such as a port already
 * in use, is logged and ends the process with status 1.
 */
#include <csignal>

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include "engine/core/data_file.h"
#include "engine/core/log.h"
#include "game/game_server.h"
#include "game/monitor.h"
#include "server_settings.h"
#include "transport/transport.h"
#include "web/web_scripts.h"

namespace pelmora::server {
namespace {

constexpr int kUsualPort = 8470;

/// Each connection holds one, and the usual allowance is far below what the limits let in.
void AllowEveryDescriptor() {
    rlimit limit{};
    // A process may raise its soft limit up to the hard one without privileges.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) engine::LogError("Descriptors stay at {}", limit.rlim_cur);
}

void Serve(int port, const std::vector<std::string>& settingsFiles) {
    ServerSettings settings;
    for (const std::string& file : settingsFiles) settings.Overlay(engine::DataNode::Load(file));

    // Declared first and so destroyed last, as the monitor and the transport refer to it.
    GameServer game(settings.version);
    Monitor monitor(game);
    // Made before the scripts, so that it is still there when their last replies are handed over.
    Transport transport(port, settings.transport);
    WebScripts scripts(settings);

    engine::Log("Pelmora {} is served on 127.0.0.1:{}", settings.version, port);
    // Both "/" and "/game" reach the one GameServer, so players on either path can meet and are
    // counted together.
    transport.Run({{"/", &game}, {"/game", &game}, {"/monitor", &monitor}}, scripts);
}

}  // namespace
}  // namespace pelmora::server

int main(int argc, char** argv) {
    int port = pelmora::server::kUsualPort;
    std::vector<std::string> settingsFiles;
    CLI::App app("Pelmora's web scripts, game server and monitor");
    app.add_option("--port", port, "The port to listen on, on loopback")->check(CLI::Range(1, 65535));
    app.add_option("--settings", settingsFiles, "JSON files, each laid over the ones before it");
    CLI11_PARSE(app, argc, argv);

    // Writing to a socket that the client has closed would otherwise end the process instead of
    // returning an error.
    std::signal(SIGPIPE, SIG_IGN);
    pelmora::server::AllowEveryDescriptor();
    try {
        pelmora::server::Serve(port, settingsFiles);
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        return 1;
    }
}
