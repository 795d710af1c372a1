#pragma once

#include <array>
#include <optional>

#include "data/prelude.h"
#include "engine/scene/scene.h"

namespace pelmora {

class SoccerPlayer;

/// Three fingers on the match's controls. Those that are down are lifted when it goes.
class Thumbs {
public:
    enum class Button { None, Action, Pass, Technique };

    Thumbs() = default;
    Thumbs(const Thumbs&) = delete;
    ~Thumbs();

    /// Each holds until it is called again; zero lets go of the stick.
    void Steer(Vec2 direction);
    void Press(Button button);
    void Sprint(bool sprinting);
    void LetGo();

    Button Pressing() const { return m_Pressing; }

private:
    enum Finger { kStickFinger, kButtonFinger, kSprintFinger };

    void Place(Finger finger, std::optional<Vec2> pixel);

    std::array<std::optional<Vec2>, 3> m_Fingers;
    Button m_Pressing = Button::None;
};

/// Plays every match that runs while it exists, sensibly and with touches alone: it chases, tackles, makes for the
/// goal and shoots. Screens, such as the one at half time, are left to the test. It must not outlive the game's run.
class ScriptedPlayer final : FrameService {
private:
    void EndFrame() override;

    void Attack(const SoccerPlayer& player);
    void Defend(const SoccerPlayer& player);
    void Tap(Thumbs::Button button);

    Thumbs m_Thumbs;
};

}  // namespace pelmora
