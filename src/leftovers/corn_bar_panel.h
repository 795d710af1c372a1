#pragma once

#include <array>

#include "data/data_storage.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/label.h"
#include "menus/progression/reward_pumpkin.h"

namespace pelmora {

/// Counts a level's points into a bar, lights a box at each of three marks, and lets the player open the lit ones.
class CornBarPanel final : public Component {
public:
    static constexpr int kBoxes = 3;
    enum State { kCounting, kChoosing, kDone };

    DataStorage& m_DataStorage = Shared<DataStorage>();
    /// The points still to count.
    Handle<Label> m_CornCount;
    std::array<Handle<Label>, kBoxes> m_RewardPointCounts;
    Handle<Image> m_CornBar;
    std::array<Handle<RewardPumpkin_A>, kBoxes> m_Rewards;
    std::array<Handle<Image>, kBoxes> m_RewardPointImages;
    /// The counter's object also has the audio source.
    Handle<Element> m_CounterBase, m_RewardsBase;
    std::array<bool, kBoxes> m_BoxOpened{};
    int m_BoxOpenedCounter = 0;
    /// The points that each box takes, and then a mark that is never reached.
    std::array<int, kBoxes + 1> rewardPoints{};
    /// The points of a full bar, and those collected.
    int maxCornCount = 100, levelCornCount = 0;
    /// The first rides on the bar's tip.
    Handle<ParticleEmitter> m_BarParticle1, m_CornParticle1, m_CornParticle2;
    /// The prizes of the first two boxes.
    std::array<Picture, 2> m_RewardSprites;
    int m_BoxActiveCount = kBoxes;
    int m_UnitNumber = -1, m_UnitUpgradeNumber = -1;
    Handle<Element> m_CornBarBase;
    bool m_ShakeBase = false;
    AudioClip m_LoopSound;
    State m_PanelState = kCounting;

    /// What tells the player the next step, by state.
    std::array<Handle<Object>, 3> m_Prompts;
    Handle<Label> m_Farewell;

    /// Where the bar ends when it is that full, from the foot of the tip effect's parent.
    static Vec3 TipAt(float fill);

    void SelectBox(int num);
    void BtnSkip();
    void BtnClose();

    void ShowVideoPanel();
    bool WatchExtraCornVideo();
    bool CancelVideo();
    void HandleWatchedVideo();
    void HandleEnd();
    void HandleUnitUpgrade() { m_UnitNumber = m_UnitUpgradeNumber = -1; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Routine Co_Count();
    Routine Co_StartEffects();
    Routine Co_OpenBox(int num);
    void ShowCount(int counted);
    void ReachRewardPoint(int num);
    void PauseEffects();
    void StopEffects();
    bool IsJustShort() const;
    void SetState(State state);
    AudioSource& CountingSound() const { return *m_CounterBase->Owner().Get<AudioSource>(); }
};

void BuildCornBarPanel(Object& root);

}  // namespace pelmora
