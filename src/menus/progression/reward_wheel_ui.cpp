/*
 * Runs one spin of a prize wheel. StartSpin draws a random speed, OnFrame turns and slows the disc
 * until the speed is 0, and Settle then derives the slice from the rotation, pays it and saves
 * before ShowRewardMenu presents it and removes the screen. Leaving early goes through
 * CutSpinShort, which plays out the rest of the spin at once with the same Turn and Settle.
 * WonReward needs a settled slice, because m_RewardNumber is kNoSlice until then.
 */
#include "menus/progression/reward_wheel_ui.h"

#include <algorithm>

#include "data/sound_gallery.h"
#include "engine/core/random.h"
#include "menus/progression/reward_payment.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

// A start at 14 brakes for 3 seconds and coasts for about 6.7 more, some 3070 degrees in all; a
// start at 4 ends after about 7.2 seconds and 820 degrees.
constexpr float kSlowestStart = 4, kFastestStart = 14, kDegreesPerSpeed = 100;
/// The wheel brakes hard down to this speed and then coasts.
constexpr float kCoastingSpeed = 2, kBraking = 4, kCoasting = 0.3f;
constexpr float kResultSeconds = 2, kClosingSeconds = 0.1f;
constexpr float kPulseSize = 0.2f, kPulseRate = 10;
constexpr float kPegDegrees = RewardWheelUI::kSliceDegrees / 2, kFlickDegrees = -26, kPointerSpring = 12;
constexpr float kLowestTick = 0.9f, kTickRisePerSpeed = 0.03f;

}  // namespace

void RewardWheelUI::OnFirstFrame() {
    Reset();
    for (int slice = 0; slice < Contents::kWheelSlices; ++slice) {
        const RewardData& reward = m_Contents.m_WheelRewards[slice];
        m_RewardPictures[slice]->picture = reward.m_Icon;
        m_RewardCounts[slice]->SetText(fmt::format("+{}", reward.m_Count));
        m_RewardCounts[slice]->SetActive(reward.m_Count > 0);
    }
}

void RewardWheelUI::Reset() {
    // A running spin has to be settled and paid before the rotation and the slice it depends on
    // are cleared below.
    CutSpinShort();
    StopRoutines();
    for (const auto& picture : m_RewardPictures) picture->Owner().scale = Vec3(1);
    m_Rotation = 0;
    m_RewardNumber = kNoSlice;
    m_RewardPanel->SetActive(false);
    m_SpinButton->SetActive(true);
    ShowRotation();
}

void RewardWheelUI::StartSpin() {
    // After a result the button stays without effect until Reset, so one prize cannot be followed
    // by a second spin.
    if (m_IsSpinning || m_RewardNumber != kNoSlice) return;
    m_Contents.m_Achievements[achievement::kWheelSpins].AddCount();
    m_SpinSpeed = RandomFloat(kSlowestStart, kFastestStart);
    m_IsSpinning = true;
    m_SpinButton->SetActive(false);
    SoundGallery::PlaySound("beep05");
}

void RewardWheelUI::OnFrame() {
    // Exponential decay makes the spring independent of the frame rate: a flick of -26 degrees is
    // down to about -7.8 after 0.1 seconds.
    m_Pointer->Owner().rotation.z *= std::exp(-kPointerSpring * DeltaTime());
    if (m_IsSpinning) {
        const float earlierRotation = m_Rotation;
        Turn(DeltaTime());
        ShowRotation();
        FlickPointer(earlierRotation);
        if (m_SpinSpeed > 0) return;
        // Paying comes before the pause in ShowRewardMenu, so leaving during that pause does not
        // lose the prize.
        Settle();
        Run(ShowRewardMenu(1));
    } else if (m_RewardNumber != kNoSlice) {
        m_RewardPictures.at(m_RewardNumber)->Owner().scale = Vec3(1 + kPulseSize * std::sin(kPulseRate * GameTime()));
    }
}

void RewardWheelUI::Turn(float seconds) {
    // The clamp ends the spin at exactly 0, which is what OnFrame and CutSpinShort test for.
    m_SpinSpeed = std::max(m_SpinSpeed - seconds * (m_SpinSpeed > kCoastingSpeed ? kBraking : kCoasting), 0.f);
    m_Rotation += seconds * kDegreesPerSpeed * m_SpinSpeed;
}

void RewardWheelUI::ShowRotation() {
    m_CircleBase->Owner().rotation.z = m_Rotation;
    for (const auto& picture : m_RewardPictures) picture->Owner().rotation.z = -m_Rotation;
}

void RewardWheelUI::FlickPointer(float earlierRotation) {
    // Comparing whole peg counts gives one tick a frame at most, even when a fast frame passes
    // several pegs.
    if (std::floor(m_Rotation / kPegDegrees) == std::floor(earlierRotation / kPegDegrees)) return;
    m_Pointer->Owner().rotation.z = kFlickDegrees;
    SoundGallery::PlaySound("wheel-tick", kLowestTick + kTickRisePerSpeed * m_SpinSpeed);
}

void RewardWheelUI::Settle() {
    m_IsSpinning = false;
    // The modulo takes off whole turns. Were there 8 slices of 45 degrees, a rotation of 1000
    // would give 22 and so slice 6.
    m_RewardNumber = static_cast<int>(m_Rotation / kSliceDegrees) % Contents::kWheelSlices;
    m_DataStorage.m_RewardWheelCount = std::max(m_DataStorage.m_RewardWheelCount - 1, 0);
    HandleReward();
    m_DataStorage.SaveData();
}

// Otherwise a spin that is heading for a poor slice could be abandoned and made again.
void RewardWheelUI::CutSpinShort() {
    // Several exits lead here, some one after another; Settle clears the flag, so a later call
    // does not pay again.
    if (!m_IsSpinning) return;
    while (m_SpinSpeed > 0) Turn(kPhysicsStep);
    Settle();
}

void RewardWheelUI::HandleReward() {
    PayPrize(WonReward());
}

Routine RewardWheelUI::ShowRewardMenu(int seconds) {
    co_await Seconds(static_cast<float>(seconds));
    if (const RewardData& reward = WonReward(); reward.m_Type != "nothing") {
        m_RewardPanel->SetActive(true);
        m_RewardFinalText->SetText(TitleOf(reward));
        m_RewardFinalCount->SetText(CountText(reward));
        m_RewardFinalImage->picture = reward.m_Icon;
        Log("this is {}", m_RewardCounts.at(m_RewardNumber)->Text());
        SoundGallery::PlaySound("You Win (1)");
        co_await Seconds(kResultSeconds);
    }
    co_await Seconds(kClosingSeconds);
    UISystem::RemoveUI(Owner());
}

void RewardWheelUI::AnnounceUnseenPrize() {
    CutSpinShort();
    // Stops a pending ShowRewardMenu, which would otherwise present the prize as well.
    StopRoutines();
    if (m_RewardNumber != kNoSlice && !m_RewardPanel->IsActive()) AnnouncePrize(WonReward());
}

void RewardWheelUI::ReceiveRewardBtn() {
    AnnounceUnseenPrize();
    UISystem::RemoveUI(Owner());
}

// A hidden wheel would still count as open, so that the next spin earned would not show it and the one after would
// open a second wheel.
void RewardWheelUI::BtnBack() {
    AnnounceUnseenPrize();
    UISystem::RemoveUI(Owner());
}

}  // namespace pelmora
