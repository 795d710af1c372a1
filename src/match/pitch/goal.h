#pragma once

#include <array>

#include "data/gameplay_data.h"
#include "match/scenery/goal_net.h"

namespace pelmora {

/// Watches its goal line and tells the match when the ball's ground point has crossed it.
class Goal final : public Component {
public:
    bool m_LockGoal = false;
    int m_GoalNumber = 0;
    Handle<GoalNet> m_Animator;
    /// The upper and the lower end of the line, from the goal's position; mirrored with its x scale.
    std::array<Vec3, 2> m_CrossLinePoints{};
    /// A ball behind the line is held below this height, or a high one would be seen to score over the bar.
    float m_RoofHeight = 0;

    Vec3 Position() const;

private:
    void OnFirstFrame() override { m_LockGoal = false; }
    void OnFrame() override;

    bool IsBehindLine(Vec2 ball) const;

    GameplayData& m_GameplayData = Shared<GameplayData>();
};

}  // namespace pelmora
