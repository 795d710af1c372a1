#pragma once

#include <array>
#include <string_view>

#include "data/contents.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "match/control_type.h"
#include "match/footballer/soccer_player_physics.h"

namespace pelmora {

class AIControl;
class PlayerControl;
class TeamControl;

/// One footballer. Whoever drives him only fills his inputs or his network target; he does the rest.
class SoccerPlayer final : public Component {
public:
    // Cleared at the end of each of his updates.
    Vec3 m_Input_Movement{0};
    bool m_Input_Shoot = false, m_Input_HoldShoot = false, m_Input_Pass = false;
    bool m_Input_Tackle = false, m_Input_Sprint = false, m_Input_Technique = false;

    const item::Player* m_PlayerData = nullptr;
    /// 0 is the goalkeeper.
    int m_PlayerNumber = 1;
    /// Kick strength, speed, and a third that a match does not use.
    std::array<float, 3> m_Powers{};
    Handle<TeamControl> m_Team;
    Handle<AIControl> m_AIControl;
    Handle<PlayerControl> m_PlayerControl;
    ControlType m_ControlType = ControlType::Computer;

    bool m_ControlEnabled = true, m_CanMove = true, m_CanShoot = true, m_CanTackle = true, m_CanGetBall = true;
    bool m_OwnBall = false;
    /// A slide or a dive is running.
    bool m_IsTackling = false;
    float m_GetBallTime = 0;
    /// Each from 0 to 1; the power charge is the technique's.
    float m_SprintCharge = 1, m_PowerCharge = 0, m_ShotCharge = 0;

    /// His facing and his side's attack direction: +1 towards +x, or -1.
    int m_Direction = 1, m_AttackDir = 1;
    /// The facing follows the velocity.
    bool m_ControlDirection = true;
    Vec3 m_ShotDirection{1, 0, 0};
    Handle<SoccerPlayer> m_PassTarget;
    /// Where the other phone last saw him.
    Vec3 m_TargetUpdatePos{0};

    Handle<Animator> m_Animator;
    float m_AnimRunSpeed = 0;
    Handle<Object> m_DirectionBase, m_BallPoint;
    Handle<SpriteRenderer> m_ColorRing;
    /// Marks the footballer under the touch controls, and holds the two arrows.
    Handle<Object> m_Marker;
    /// Shows whose side he is on, whatever he wears.
    Handle<SpriteRenderer> m_SideMark;
    Handle<Object> m_DirectionArrowBase, m_PowerArrowBase;
    Handle<LineRenderer> m_TargetLine;
    TemplateName m_TechniqueParticle;
    AudioClip m_Sound_Slide;
    Handle<Object> m_FreezeIce;

    SoccerPlayer(SoccerPlayerPhysics& physics, AudioSource& audio) : m_Physics(physics), m_Audio(audio) {}

    /// Footballers stand directly under the scene's root, so this is a place in the world.
    Vec3& Position() const { return Owner().position; }
    Body& PhysicsBody() const { return m_Physics.m_Body; }
    float DistanceTo(Vec3 point) const;
    bool IsGoalKeeper() const { return m_PlayerNumber == 0; }
    bool HasTechnique() const { return m_PlayerData->m_TechniqueNum != item::Player::kNoTechnique; }
    bool IsFrozen() const { return static_cast<bool>(m_FreezeIce); }
    /// A field player's fellow field player.
    SoccerPlayer& Partner() const;

    /// On a side that is not the local one he is driven as the side is, whatever is asked.
    void SetControl(ControlType type);
    void ResetInputs();

    void HandleGetBall();
    /// He cannot take the ball until the first of the running limits ends.
    void LimitCanGetBall(float time);
    void UpdateBallPosition();
    void SetBallPosition();
    void FindPassTarget();
    void UpdatePassLine();

    void AnimReset();
    void StartAnimSad() { m_Animator->SetTrigger("sad"); }
    void StartAnimCelebrate() { m_Animator->SetTrigger("celebrate"); }

    void Freeze();
    void UnFreeze();

    void Shoot();
    void Pass();
    void Tackle();
    void GKSave();
    void UseTechnique();
    /// Replays what the other phone reports he did; an unknown word is ignored.
    void HandleAction(std::string_view action);
    void CreateTechniqueParticle() const;

    // The moments at which the boot meets the ball, and the end of a kick.
    void AnimPassMoment();
    void AnimShotMoment();
    void AnimEndMoment();

private:
    static constexpr int kKickPower = 0, kSpeedPower = 1;
    /// A shorter movement input gives no aim.
    static constexpr float kShortestAim = 0.1f;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void ReadDriver();
    void FollowPeer();
    void UpdateMovement();
    float RunSpeed() const;
    void KeepOutOfGoalMouth();
    void KeepOnLeash();
    void UpdateLooks();
    void RegainControl();

    void PlayWithBall();
    void PlayWithoutBall();
    void CarryBall(float speed);
    void MoveBallToFoot(float share);
    Routine Co_LimitCanGetBall(float time);

    /// Plays the action and tells the other phone.
    void StartAction(std::string_view action);
    void WindUpAction();
    void BeginKick();
    void FinishKickMoment(bool hadBall, int effect);
    Vec3 ComputerShot() const;
    Vec3 TouchShot() const;

    Routine Co_Shoot();
    Routine Co_Pass();
    Routine Co_FlipShoot();
    Routine Co_PowerShoot();
    Routine Co_SlowMotionShot(std::string_view trigger, float windUp);
    Routine Co_Drible_1();
    Routine Co_Drible_2();
    Routine Co_Drible(std::string_view trigger);
    Routine Co_Tackle();
    Routine Co_GKSave();
    Routine Co_Lunge(Vec2 way, float rate, Vec2 stop, float stopShare);

    SoccerPlayerPhysics& m_Physics;
    AudioSource& m_Audio;
    Contents& m_Contents = Shared<Contents>();
    bool m_SlowsMatch = false;
};

/// The template "Footballer". TeamCreator gives it a body.
void BuildFootballer(Object& root);

}  // namespace pelmora
