#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "driver/simulated_device.h"
#include "engine/input/input.h"

namespace engine {
class Button;
class FramePacer;
}  // namespace engine

namespace pelmora {

class ScriptedAdNetwork;
class ScriptedPlayer;

/// Something asked of the driver that the game, as it stands, does not allow.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The whole game without a window, played from outside. Positions are pixels from the top left, as in a screenshot.
class Driver {
public:
    struct Options {
        Game::Options game;
        Vec2 size{1600, 900};
        int framesPerSecond = 60;
        /// Otherwise frames run as fast as they can, except while the game waits for a background job.
        bool realtime = false;
        /// Otherwise every ad request fails, as on a desktop.
        bool scriptedAds = false;
        SimulatedDevice device;
    };

    struct VisibleElement {
        std::string name, text;
        Rect rect;
        bool tappable = false;
    };

    explicit Driver(const Options& options);
    ~Driver();

    Game& TheGame() { return m_Game; }
    SimulatedDevice& TheDevice() { return *m_Device; }
    ScriptedAdNetwork& Ads();
    void SetRealtime(bool realtime) { m_Realtime = realtime; }
    /// Lets a ScriptedPlayer play every match from now on, or takes it away.
    void SetAutoplay(bool playing);

    void Frame();
    void Wait(float seconds);
    /// Runs frames until the condition holds; false if it still does not after that long.
    bool WaitFor(const std::function<bool()>& condition, float seconds = kPatience);
    void Until(const std::string& screen, float seconds = kPatience);

    /// Presses and releases a pointer on the topmost button of that name, scrolling to it if need be.
    void Tap(const std::string& name);
    void Touch(int id, Vec2 position);
    void Lift(int id);
    void SetKey(Key key, bool down);
    void Type(const std::string& text);
    void Open(const std::string& screen);

    std::string SceneName() const;
    std::vector<std::string> Screens() const;
    bool IsShown(const std::string& screen) const;
    bool CanTap(const std::string& name);
    /// Whether a visible label holds that text.
    bool Shows(const std::string& text);
    std::vector<VisibleElement> Elements();
    void Shot(const std::string& file);

private:
    static constexpr float kPatience = 15;

    Button* FindButton(const std::string& name);

    SimulatedDevice* m_Device = nullptr;
    Game m_Game;
    std::unique_ptr<FramePacer> m_Pacer;
    std::unique_ptr<ScriptedPlayer> m_ScriptedPlayer;
    std::map<int, Vec2> m_Touches;
    int m_FramesPerSecond;
    bool m_Realtime;
};

}  // namespace pelmora
