/*
 * Plays an animation set by sampling the current state's clips into a pose, one number per
 * channel, and writing that pose to the joints bound on creation. Each frame first chooses the
 * state, then advances its time, samples and applies. Entering a state keeps the previous pose,
 * from which Sample fades to the new one.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/clock.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

using Property = Channel::Property;

constexpr float kFullTurn = 360;

[[noreturn]] void ThrowUnknown(std::string_view kind, std::string_view name) {
    throw std::invalid_argument("the animation has no " + std::string(kind) + " \"" + std::string(name) + "\"");
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimationSet> set)
    : m_Set(std::move(set)),
      m_Parameters(m_Set->parameters.size()),
      m_Pose(m_Set->channels.size()),
      m_FadeFrom(m_Pose.size()) {
    // No joints are bound yet, so this only prepares the state and pose that OnCreate applies. It
    // also runs before a caller can set m_LoopOffset, which therefore counts from the next time a
    // looping phase is restarted.
    Reset();
}

void Animator::OnCreate() {
    for (const auto& channel : m_Set->channels) m_Bindings.push_back(Bind(channel));
    ApplyPose();
}

Animator::Binding Animator::Bind(const Channel& channel) const {
    Object* joint = Owner().FindObject(channel.joint);
    if (!joint) ThrowUnknown("joint", channel.joint);
    // Positions and angles are added to the built value, while scales multiply it. A joint built
    // at 30 degrees with a pose of 15 stands at 45; one built at scale 2 with a pose of 1.5 gets
    // scale 3.
    switch (channel.property) {
        case Property::X: return {joint, &joint->position.x, joint->position.x};
        case Property::Y: return {joint, &joint->position.y, joint->position.y};
        case Property::Angle: return {joint, &joint->rotation.z, joint->rotation.z};
        case Property::ScaleX: return {joint, &joint->scale.x, 0, joint->scale.x};
        case Property::ScaleY: return {joint, &joint->scale.y, 0, joint->scale.y};
        case Property::Shown: break;
    }
    return {joint};
}

void Animator::SetFloat(std::string_view parameter, float value) {
    const auto found = std::ranges::find(m_Set->parameters, parameter);
    if (found == m_Set->parameters.end()) ThrowUnknown("parameter", parameter);
    m_Parameters[found - m_Set->parameters.begin()] = value;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (const State* state = FindState(trigger)) {
        Enter(*state);
    } else if (std::ranges::find(m_Set->states, trigger, &State::trigger) == m_Set->states.end()) {
        ThrowUnknown("trigger", trigger);
    }
}

void Animator::Reset() {
    // The parameters are cleared before the search, because the conditions read them.
    std::ranges::fill(m_Parameters, 0);
    m_State = FindState({});
    m_StateTime = m_FadeLeft = 0;
    m_Phase = m_LoopOffset;
    Sample();
    ApplyPose();
}

std::string_view Animator::CurrentClip() const {
    const Clip* clip = CurrentMix().Main();
    return clip ? clip->Name() : std::string_view();
}

void Animator::OnAnimate() {
    const float seconds = DeltaTime() * m_Speed;
    // At zero speed even a due change of state waits.
    if (seconds <= 0) return;
    // A resting state is looked up afresh each frame, so a changed parameter takes effect at once,
    // whereas a triggered state holds until it is over. Comparing the pointers keeps the same
    // state from restarting.
    if (m_State->trigger.empty() || IsStateOver()) {
        if (const State* resting = FindState({}); resting != m_State) Enter(*resting);
    }
    Advance(seconds);
    Sample();
    ApplyPose();
}

const Animator::State* Animator::FindState(std::string_view trigger) const {
    const auto holds = [this](const auto& condition) {
        return (m_Parameters[condition.parameter] != 0) == condition.value;
    };
    // The first match wins, so the order of the states in the file is their priority.
    for (const State& state : m_Set->states) {
        if (state.trigger == trigger && std::ranges::all_of(state.conditions, holds)) return &state;
    }
    return nullptr;
}

Animator::Mix Animator::CurrentMix() const {
    const auto& points = m_State->points;
    if (points.empty()) return {};
    const float value = points.size() > 1 ? m_Parameters[m_State->blendParameter] : 0;
    // Finds the points on both sides of the value. With points at 1 and 3, a value of 2 gives a
    // share of (2 - 1) / (3 - 1) = 0.5. Outside the range both sides are the same point, which
    // then plays alone.
    const auto above = std::ranges::upper_bound(points, value, {}, &AnimationSet::BlendPoint::value);
    const auto& low = above == points.begin() ? *above : *std::prev(above);
    const auto& high = above == points.end() ? low : *above;
    const float share = &low == &high ? 0 : (value - low.value) / (high.value - low.value);
    return {&m_Set->clips[low.clip], &m_Set->clips[high.clip], share};
}

bool Animator::IsStateOver() const {
    const auto& exit = m_State->earlyExit;
    // Only a clip that does not loop reaches phase 1. A triggered state with a looping clip, or
    // with none, therefore ends by its early exit or by another trigger.
    return m_Phase >= 1 || (exit && m_StateTime >= exit->after && m_Parameters[exit->parameter] > exit->above);
}

void Animator::Enter(const State& state) {
    // From one resting state to another the stride goes on.
    const bool keepsPhase = m_State->trigger.empty() && state.trigger.empty() && m_Phase < 1;
    m_State = &state;
    const Clip* clip = CurrentMix().Main();
    const bool loops = clip && clip->Loops();
    if (!loops || !keepsPhase) m_Phase = loops ? m_LoopOffset : 0;
    m_StateTime = m_FadeLeft = 0;

    // After a somersault a joint fades the short way round instead of unwinding.
    m_FadeFrom.swap(m_Pose);
    // The fade is still switched off here, so this yields the new state's pure pose, the target
    // for the angles below.
    Sample();
    for (std::size_t i = 0; i < m_Pose.size(); ++i) {
        if (m_Set->channels[i].property != Property::Angle) continue;
        // From 350 to 10 degrees the remainder of 340 is -20, so the fade starts at -10 and turns
        // 20 degrees instead of 340.
        m_FadeFrom[i] = m_Pose[i] + std::remainder(m_FadeFrom[i] - m_Pose[i], kFullTurn);
    }
    // Puts the old pose back, so that a second state entered before the next sample also fades
    // from what is on screen.
    m_Pose = m_FadeFrom;
    m_FadeLeft = state.fade;
}

void Animator::Advance(float seconds) {
    m_StateTime += seconds;
    m_FadeLeft = std::max(m_FadeLeft - seconds, 0.f);
    const Mix mix = CurrentMix();
    const Clip* clip = mix.Main();
    if (!clip) return;

    const float from = m_Phase;
    // Both clips share one phase, so their speeds are mixed, not their lengths: 1 s and 0.5 s at a
    // share of 0.5 give 1.5 rounds a second.
    const float to = from + seconds * Lerp(1 / mix.first->Length(), 1 / mix.second->Length(), mix.share);
    m_Phase = clip->Loops() ? glm::fract(to) : std::min(to, 1.f);

    // Last, because a handler may start another state.
    for (const auto& cue : clip->Cues()) {
        float phase = cue.time / clip->Length();
        // In a loop, a cue behind the start belongs to the next round: going from 0.9 to 1.1, a
        // cue at 0.05 counts as 1.05 and is raised.
        if (clip->Loops() && phase < from) phase += 1;
        // A cue exactly at `to` waits for the next frame, except at the end of a clip that does
        // not loop, which has no next round. The test for `from` below 1 stops that last cue from
        // repeating.
        if (from < 1 && from <= phase && (phase < to || (to >= 1 && !clip->Loops()))) m_OnEvent.Raise(cue.event);
    }
}

void Animator::Sample() {
    const Mix mix = CurrentMix();
    if (mix.first) {
        mix.first->MixInto(m_Pose, m_Phase, 1);
        if (mix.share > 0) mix.second->MixInto(m_Pose, m_Phase, mix.share);
    } else {
        std::ranges::transform(m_Set->channels, m_Pose.begin(), &Channel::Neutral);
    }
    if (m_FadeLeft <= 0) return;
    // Falls from 1 at the start of the fade to 0 at its end. The fade length cannot be zero here,
    // since m_FadeLeft starts from it and is above zero.
    const float old = glm::smoothstep(0.f, m_State->fade, m_FadeLeft);
    for (std::size_t i = 0; i < m_Pose.size(); ++i) m_Pose[i] += (m_FadeFrom[i] - m_Pose[i]) * old;
}

void Animator::ApplyPose() {
    for (std::size_t i = 0; i < m_Bindings.size(); ++i) {
        const Binding& binding = m_Bindings[i];
        // The target points into the joint, so the handle has to be checked before writing.
        if (!binding.joint) continue;
        if (binding.target) {
            *binding.target = binding.offset + binding.factor * m_Pose[i];
        } else if (const bool shown = m_Pose[i] > 0.5f; shown != binding.joint->IsActive()) {
            binding.joint->SetActive(shown);
        }
    }
}

}  // namespace engine
