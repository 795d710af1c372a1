#pragma once

#include "match/ai/ai_control.h"

namespace pelmora {

/// Drives a goalkeeper: holds his place, comes for a near ball, dives at one that comes at him, and passes.
class AI_GoalKeeper final : public AIControl {
public:
    float m_LastSaveTime = 0;

    using AIControl::AIControl;

    void UpdateStateTransition() override;
    void UpdateControl() override;
    void StartJob(AIJobs j) override;

private:
    void OnFirstFrame() override;

    void Guard();
    bool ShouldSave() const;
    float BallDistanceFromGoal() const;
};

}  // namespace pelmora
