#pragma once

#include <array>

#include "data/data_storage.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace pelmora {

/// One spin of the lucky wheel. A spin that has begun is always paid, however the screen or the game is left.
class RewardWheelUI final : public Component {
public:
    static constexpr int kNoSlice = -1;
    static constexpr float kSliceDegrees = 360.f / Contents::kWheelSlices;

    Handle<Image> m_CircleBase, m_Pointer, m_SpinButton, m_RewardFinalImage;
    std::array<Handle<Image>, Contents::kWheelSlices> m_RewardPictures;
    std::array<Handle<Label>, Contents::kWheelSlices> m_RewardCounts;
    Handle<Object> m_RewardPanel;
    Handle<Label> m_RewardFinalText, m_RewardFinalCount;

    bool m_IsSpinning = false;
    float m_SpinSpeed = 0;  ///< in hundreds of degrees a second
    float m_Rotation = 0;   ///< degrees, never wrapped
    int m_RewardNumber = kNoSlice;

    void StartSpin();
    void ReceiveRewardBtn();
    void BtnBack();
    void Reset();
    void HandleReward();
    Routine ShowRewardMenu(int seconds);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { CutSpinShort(); }
    void OnQuit() override { CutSpinShort(); }

    void Turn(float seconds);
    void Settle();
    void CutSpinShort();
    void AnnounceUnseenPrize();
    void ShowRotation();
    void FlickPointer(float earlierRotation);
    const RewardData& WonReward() const { return m_Contents.m_WheelRewards.at(m_RewardNumber); }

    DataStorage& m_DataStorage = Shared<DataStorage>();
    Contents& m_Contents = Shared<Contents>();
};

void BuildRewardWheelUI(Object& root);

}  // namespace pelmora
