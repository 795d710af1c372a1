/*
 * Builds the wheel screen and stores in RewardWheelUI the handles that its code drives: disc,
 * pointer, prizes, spin button and a hidden result window. Two small components animate the rest,
 * RimLamps by reading the wheel's state each frame and Celebration by playing confetti when
 * enabled. The angles used here must agree with the arithmetic in RewardWheelUI::Settle, since the
 * prize paid follows from the rotation and not from the picture.
 */
#include "engine/render/particle_emitter.h"
#include "menus/progression/reward_wheel_ui.h"
#include "menus/shop/balance_panels.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

// The lamp radius falls between the disc's edge at 320 and the rim's outer edge at 354.
constexpr float kDiscSide = 640, kRimSide = 708, kPrizeRadius = 196, kLampRadius = 322.5f;
constexpr int kLamps = 24;

// Sine gives x and cosine gives y, so 0 degrees is (0, radius) and 90 degrees is (radius, 0).
Vec3 ClockwiseFromTop(float degrees, float radius) {
    return Vec3(std::sin(Radians(degrees)), std::cos(Radians(degrees)), 0) * radius;
}

/// Lights that chase round the rim: faster while the wheel spins, and all flashing once it has stopped.
class RimLamps final : public Component {
public:
    std::array<Handle<Element>, kLamps> m_Lamps;

    // The wheel is kept by reference and has to outlive the lamps.
    explicit RimLamps(const RewardWheelUI& wheel) : m_Wheel(wheel) {}

private:
    void OnFrame() override {
        const bool won = m_Wheel.m_RewardNumber != RewardWheelUI::kNoSlice;
        // Adding up the phase lets the rate change without a jump in the lights. The rate is 4 at
        // rest, 46 at a spin speed of 14 and 16 after a win.
        m_Phase += DeltaTime() * (won ? 16 : 4 + 3 * m_Wheel.m_SpinSpeed);
        for (int lamp = 0; lamp < kLamps; ++lamp) {
            // Neighbours are a quarter cycle apart, so every fourth lamp is in step and the
            // pattern closes round the 24. Clamping away the negative half of the sine keeps a
            // lamp dark for half its cycle.
            m_Lamps[lamp]->alpha = Clamp01(std::sin(m_Phase + (won ? 0 : lamp * kPi / 2)));
        }
    }

    const RewardWheelUI& m_Wheel;
    float m_Phase = 0;
};

/// Throws confetti whenever it is shown.
class Celebration final : public Component {
    // The emitter has to exist before OnEnable plays it.
    void OnCreate() override { m_Confetti = AddParticles(Owner(), "goal"); }
    void OnEnable() override { m_Confetti->Play(); }

    Handle<ParticleEmitter> m_Confetti;
};

// Turning by r degrees brings what lay r degrees clockwise under the pointer, so slice n has to span n to n + 1
// slices clockwise from the top. The picture has slice 0 centred there.
void AddDisc(Widget wheel, RewardWheelUI& ui) {
    const Widget base = wheel.Icon("", kDiscSide);
    ui.m_CircleBase = base;
    // The half-slice offset sits on a child because ShowRotation overwrites the rotation of the
    // base.
    base.Icon("rewards/wheel-disc", kDiscSide).Owner().rotation.z = -RewardWheelUI::kSliceDegrees / 2;
    for (int slice = 0; slice < Contents::kWheelSlices; ++slice) {
        const Widget prize = base.Icon("", 128);
        // The added 0.5 puts the prize in the middle of its slice. Its count is a child of the
        // prize and so is kept upright along with it.
        prize.Owner().position = ClockwiseFromTop((slice + 0.5f) * RewardWheelUI::kSliceDegrees, kPrizeRadius);
        ui.m_RewardPictures[slice] = prize;
        ui.m_RewardCounts[slice] = prize.Title("", 44).Overlay().At(Anchor::Bottom).Margin(0, 0, 0, -22);
    }
}

void AddWheel(Widget parent, RewardWheelUI& ui) {
    const Widget wheel = parent.Stack().Size(kRimSide, kRimSide).Margin(0, 24, 0, 0).Unmirrored().PopIn();
    wheel.Rays(1500);
    AddDisc(wheel, ui);
    wheel.Icon("rewards/wheel-rim", kRimSide);
    auto& lamps = wheel.Add<RimLamps>(ui);
    for (int lamp = 0; lamp < kLamps; ++lamp) {
        const Widget light = wheel.Icon("ui/glow", 76).Tint(Color::Hex(0xfff6c4));
        light.Owner().position = ClockwiseFromTop(lamp * 360.f / kLamps, kLampRadius);
        lamps.m_Lamps[lamp] = light;
    }
    wheel.Icon("rewards/wheel-hub", 140);
    // The pointer hangs from the wheel and not from the turning base, so it stays at the top.
    ui.m_Pointer = wheel.Icon("rewards/wheel-pointer", 130).Overlay().At(Anchor::Top).Margin(0, -44, 0, 0);
}

void AddInvitation(Widget parent, RewardWheelUI& ui) {
    const Widget side = parent.Column(12).Width(520).SlideIn(400, 0);
    const Widget treasure = side.Row(-50).Float();
    AddParticles(treasure.Owner(), "glitter");
    treasure.Icon("rewards/coins-large", 220);
    treasure.Icon("rewards/gems-large", 190).At(Anchor::Bottom);
    side.Title("wheel.invitation", 60).Tint(theme::kGold);
    side.Sentence("wheel.hint");
    const Widget spin = side.Stack().Size(kFill, 170).Plate(ON_TAP(ui, StartSpin), Style::Main).Size(420, 140).Pulse();
    spin.Title("wheel.spin", 68);
    ui.m_SpinButton = spin;
}

void AddResult(Widget screen, RewardWheelUI& ui) {
    const auto [whole, window] = Window(screen, "wheel.won", Style::Reward, {620, kAuto});
    const Widget prize = window.Stack();
    prize.Rays(560);
    ui.m_RewardFinalImage = prize.Icon("", 240).Pulse();
    const Widget amount = window.Row(18);
    ui.m_RewardFinalCount = amount.Title("", 84).Tint(theme::kGold);
    ui.m_RewardFinalText = amount.Title("", 60);
    window.Button(ON_TAP(ui, ReceiveRewardBtn), Style::Go, "rewards.great", "icons/check");
    whole.Stack().Add<Celebration>();
    ui.m_RewardPanel = whole.Shown(false);
}

}  // namespace

void BuildRewardWheelUI(Object& root) {
    auto& ui = root.Add<RewardWheelUI>();
    const auto [corner, body] = Page(root, "wheel.title", ON_TAP(ui, BtnBack), theme::kPurple);
    AddBalances(corner, Balances::ShowOnly);
    // AsRow changes body itself, so AddInvitation below finds a row to add its column to.
    AddWheel(body.AsRow(90), ui);
    AddInvitation(body, ui);
    // Parented to the root, the result window stays out of the row that holds the wheel and the
    // invitation.
    AddResult(Widget(root), ui);
}

}  // namespace pelmora
