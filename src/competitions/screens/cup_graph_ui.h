#pragma once

#include "competitions/screens/competition_ui.h"

namespace pelmora {

/// A cup's bracket. Its slots run through the rounds: eight, four, two, and last the winner's.
class CupGraphUI : public CompetitionUI {
public:
    static constexpr int kSlots = 2 * KnockoutCup::kTeamCount - 1, kWinnerSlot = kSlots - 1;

    struct Slot {
        Handle<Image> card;
        Handle<Label> name;
        /// What stands in it until somebody has got that far.
        Handle<Object> vacancy;
        /// The line that leads on to the next round.
        std::vector<Handle<Element>> wayOn;
    };

    std::array<Handle<Image>, kSlots> ChartTeamFlags;
    std::array<Slot, kSlots> m_Slots;
    /// The marker on the last slot that the player has reached.
    Handle<Object> ChartPlayerTeam;
    Handle<Object> m_Celebration;

    static constexpr int SlotAfter(int slot) { return KnockoutCup::kTeamCount + slot / 2; }

    LeagueControl& Competition() const override { return m_LeagueControl; }

protected:
    explicit CupGraphUI(KnockoutCup& cup) : m_LeagueControl(cup) {}

    /// The kit in which the player lifts the cup.
    virtual int WinnerKit() const = 0;
    int OpponentKit() const { return m_LeagueControl.KitNumberOf(m_LeagueControl.m_TeamData2.m_TeamNum); }

    KnockoutCup& m_LeagueControl;

private:
    void ShowStandings() override;
    std::string DescribeLoss() const override;
    void FillSlot(int slot, const item::Kit& kit, bool isPlayer, bool isPast);
};

class OfflineCupGraphUI final : public CupGraphUI {
public:
    OfflineCupGraphUI() : CupGraphUI(Shared<LeagueCollection>().m_League_OfflineCup) {}

private:
    int WinnerKit() const override { return m_DataStorage.m_KitNumber; }
    ComputerSide NextOpponent() const override { return {OpponentKit(), RandomSquad()}; }
};

class AsiaCupGraphUI final : public CupGraphUI {
public:
    AsiaCupGraphUI() : CupGraphUI(Shared<LeagueCollection>().m_Asia_OfflineCup) {}

private:
    static constexpr int kOpponentFootballers = 3;

    int WinnerKit() const override { return m_LeagueControl.KitNumberOf(0); }
    void FieldOwnSide() override;
    ComputerSide NextOpponent() const override { return {OpponentKit(), RandomSquad(kOpponentFootballers)}; }
};

class EuroCupGraphUI final : public CupGraphUI {
public:
    EuroCupGraphUI() : CupGraphUI(Shared<LeagueCollection>().m_EuroCup) {}

private:
    static constexpr int kOpponentFootballers = 20;

    int WinnerKit() const override { return m_LeagueControl.m_Teams1.at(0).m_TeamNum; }
    void FieldOwnSide() override;
    ComputerSide NextOpponent() const override;
};

void BuildCupGraph(CupGraphUI& ui);

}  // namespace pelmora
