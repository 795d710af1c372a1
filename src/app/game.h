#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/prelude.h"
#include "engine/render/draw_list.h"
#include "engine/render/settled_frame.h"
#include "engine/storage/folder_lock.h"

namespace pelmora {

/// One run of the game, with or without a window. Whatever keeps it from starting is thrown as one clear line.
class Game {
public:
    struct Options {
        std::string dataFolder = DefaultDataFolder();
        /// Laid over the default settings, unless empty.
        std::string settingsFile;
        std::uint64_t seed = 1;
    };

    static std::string DefaultDataFolder();

    /// `providePlatform` installs the Device and the AdNetwork, and sets up the display.
    Game(const Options& options, const std::function<void()>& providePlatform);
    /// Lets the game save and close its connections.
    ~Game();

    void Tick(float seconds);
    void Present();
    Bitmap Capture();
    /// The current picture, not yet drawn. Composing tells what moved since the last time, so it is done once a frame.
    const DrawList& Compose();
    /// The picture composed last.
    const DrawList& Composed() const { return *m_Composed; }

private:
    FolderLock m_Lock;
    SharedScope m_Scope;
    DrawList m_DrawList;
    SettledFrame m_Settled;
    const DrawList* m_Composed = &m_DrawList;
};

}  // namespace pelmora
