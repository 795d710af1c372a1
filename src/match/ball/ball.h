#pragma once

#include <array>

#include "data/gameplay_data.h"
#include "engine/physics/body.h"
#include "engine/render/trail.h"
#include "match/footballer/soccer_player.h"

namespace pelmora {

/// The match ball: free on its physics body, or carried by a footballer. Its height is only a lift of its picture.
/// Online, the phone whose side touched it last simulates it and the other follows.
class Ball final : public Component {
public:
    static inline Handle<Ball> m_Main;

    static constexpr const char* kTag = "Ball";
    static constexpr int kPassEffect = 0, kShotEffect = 1;

    Handle<Body> m_Body;
    /// The picture, which spins, and the part that lifts it.
    Handle<Object> m_BaseTransform, m_YBaseTransform;
    Handle<Object> m_Shadow;
    std::array<TemplateName, 2> m_Particle_Hit_1;
    TemplateName m_Particle_Catch_1, m_Particle_Goal_1;
    Handle<Trail> m_TrailParticle;

    float m_Bounce = 0.6f, m_Gravity = 0.5f;
    float m_VerticalSpeed = 0;
    float m_ShotPowerFactor = 0;
    /// Cleared for a kick that a goalkeeper can take only once it has slowed down.
    bool m_CanGetByGoalKeeper = true;
    /// A tackle may take it. A kick or a dribble shields it only for as long as that footballer keeps it.
    bool m_CanGetFromOther = true;
    int m_LastTeamNum = 0;
    Handle<SoccerPlayer> m_Player, m_LastBallOwner;
    /// Where the other phone last saw it; z is the height.
    Vec3 m_ClientTargetPosition{0};

    /// Its ground point.
    Vec3& Position() const { return Owner().position; }
    float& Height() const { return m_YBaseTransform->position.y; }
    void Spin(float degrees) const;

    void UpdatePhysics();
    void CheckGetBall();
    void LockToPlayer(SoccerPlayer& player);
    /// Takes it from its holder, locks it to the footballer and turns play his side's way.
    void HandTo(SoccerPlayer& player);
    void Release();
    /// Possession as the other phone reports it; kNobody releases the ball.
    void GiveToPlayer(int team, int player);
    void Shoot(Vec3 velocity, int shotType);
    void PlaceOnCentreSpot();

    void CreateHitParticle(int num) const;
    void CreateGoalParticle() const;
    void CreateCatchParticle() const;

private:
    void OnCreate() override { m_Main = this; }
    void OnFirstFrame() override { m_ClientTargetPosition = Position(); }
    void OnPhysicsStep() override;
    void OnFrame() override;

    bool IsSimulatedHere() const;
    void ReportPosition();
    void FollowPeer();
    bool CanBeTakenBy(const SoccerPlayer& player) const;
    void CreateEffectAtPicture(const TemplateName& effect) const;

    GameplayData& m_GameplayData = Shared<GameplayData>();
    float m_LastCatchTime = 0;
};

/// The template "Ball/<id>", which shows that picture.
void BuildBall(Object& root, Picture picture);

}  // namespace pelmora
