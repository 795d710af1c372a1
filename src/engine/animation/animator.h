#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animation_set.h"
#include "engine/core/math.h"
#include "engine/scene/callback.h"

namespace engine {

/// Plays an animation set on the objects below its own, which the set's channels name:
/// `net.Add<Animator>("goal-net").SetTrigger("goal")`. A joint, parameter or trigger that does not exist throws.
class Animator : public Component {
public:
    /// Scales the flow of game time; 0 holds the pose.
    float m_Speed = 1;
    /// The phase, from 0 to below 1, at which looping clips begin, so that a group does not move in step.
    float m_LoopOffset = 0;
    /// Raised with the name of each event that a clip passes.
    Event<std::string_view> m_OnEvent;

    explicit Animator(std::string_view setName) : Animator(AnimationSet::Named(setName)) {}
    explicit Animator(std::shared_ptr<const AnimationSet> set);

    void SetFloat(std::string_view parameter, float value);
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    /// Starts the trigger's state from its beginning, whatever is playing.
    void SetTrigger(std::string_view trigger);
    /// Clears every parameter and goes to the resting state at once.
    void Reset();

    /// The clip that has the largest share in the pose; empty when none plays.
    std::string_view CurrentClip() const;

protected:
    void OnCreate() override;
    void OnAnimate() override;

private:
    using State = AnimationSet::State;

    /// What a channel drives: its value is `offset + factor * pose`, written to `target` or showing the joint.
    struct Binding {
        Handle<Object> joint;
        float* target = nullptr;
        float offset = 0, factor = 1;
    };

    /// The clips that the state plays now, and the second one's share.
    struct Mix {
        const Clip *first = nullptr, *second = nullptr;
        float share = 0;

        const Clip* Main() const { return share > 0.5f ? second : first; }
    };

    Binding Bind(const Channel& channel) const;
    const State* FindState(std::string_view trigger) const;
    Mix CurrentMix() const;
    bool IsStateOver() const;
    void Enter(const State& state);
    void Advance(float seconds);
    void Sample();
    void ApplyPose();

    std::shared_ptr<const AnimationSet> m_Set;
    std::vector<Binding> m_Bindings;
    std::vector<float> m_Parameters, m_Pose, m_FadeFrom;
    const State* m_State = nullptr;
    /// Seconds spent in the state and left of its fade, and how many times its clip has been played through.
    float m_StateTime = 0, m_FadeLeft = 0, m_Phase = 0;
};

}  // namespace engine
