#pragma once

#include "competitions/rules/league_collection.h"
#include "engine/canvas/label.h"
#include "ui/kit/widget.h"

namespace pelmora {

/// Opens the offline cup or the Asia cup, whichever the match mode names: for one run by two videos, or for good.
class UnlockCupPanel final : public Component {
public:
    static constexpr int kPrice = 2000;

    Handle<Object> m_BtnVideo1, m_BtnVideo2, m_FirstVideoCheck;
    Handle<Image> m_Emblem;
    Handle<Label> m_CupName;
    /// The button has been pressed, for either cup.
    bool WatchVideoBtn1 = false, WatchVideoBtn2 = false;

    void BtnWatchVideo1() { WatchVideo(WatchVideoBtn1); }
    void BtnWatchVideo2() { WatchVideo(WatchVideoBtn2); }
    void BtnUnlockForEver();
    void BtnBack() { SetActive(false); }
    void SeenVideo() { CountVideo(m_OfflineCup); }
    void SeenAsiaCupVideo() { CountVideo(m_OfflineAsiaCup); }
    bool ShowStore(int tab);

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    bool IsForAsiaCup() const { return Shared<GameplayData>().m_MatchMode == MatchModes::AsiaCup; }
    KnockoutCup& Cup() const { return IsForAsiaCup() ? m_OfflineAsiaCup : m_OfflineCup; }
    void WatchVideo(bool& pressed);
    void CountVideo(KnockoutCup& cup);

    DataStorage& m_DataStorage = Shared<DataStorage>();
    KnockoutCup& m_OfflineCup = Shared<LeagueCollection>().m_League_OfflineCup;
    KnockoutCup& m_OfflineAsiaCup = Shared<LeagueCollection>().m_Asia_OfflineCup;
};

/// What the button of a cup that can be locked does: opens the cup, or shows the panel for it.
void EnterCup(KnockoutCup& cup, Object& unlockPanel);

/// The panel, hidden.
Widget AddUnlockCupPanel(Widget screen);

}  // namespace pelmora
