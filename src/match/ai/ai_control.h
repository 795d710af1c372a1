#pragma once

#include "match/ai/ai_jobs.h"
#include "match/footballer/soccer_player.h"

namespace pelmora {

/// Drives a field player whom nobody else drives. A job lasts until its own transition or until play turns and
/// every job is reset.
class AIControl : public Component {
public:
    Handle<SoccerPlayer> m_TargetPlayer;
    AIJobs m_Job = AIJobs::None;
    float JobStartTime = 0;
    Vec3 m_MoveTargetPos{0};
    /// He stops this close to his target.
    float m_ReachRadius = 40;
    /// When he last tackled or was tackled.
    float m_LastTackleTime = 0;
    /// In the tutorial he neither attacks, chases nor tackles.
    bool m_DisableAI = false;

    explicit AIControl(SoccerPlayer& player) : m_TargetPlayer(player) {}

    virtual void UpdateStateTransition();
    /// Changes job if need be, then fills the footballer's inputs.
    virtual void UpdateControl();
    virtual void StartJob(AIJobs j);
    virtual void Shoot();
    virtual void Pass();

    void FindPassTarget();
    void ResetJobs();

protected:
    void OnFirstFrame() override { ResetJobs(); }

    /// Starts the job; a kick follows after its delay, whatever becomes of the job in between.
    void BeginJob(AIJobs job, float shootDelay, float passDelay);
    void MoveToTarget();

private:
    void ChooseJob();
    AIJobs JobWithoutBall() const;
    void StopAndStart(AIJobs job);
    void ChooseTarget();
    bool IsNearerThanPartner() const;
};

}  // namespace pelmora
