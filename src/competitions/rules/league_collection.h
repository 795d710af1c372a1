/*
 * Holds the offline competitions as plain members and lets callers load them together or find one
 * by match mode. Members have different types, so shared work goes through base class pointers
 * from All().
 */
#pragma once

#include "competitions/rules/knockout_cup.h"
#include "competitions/rules/round_robin_league.h"

namespace pelmora {

/// The five offline competitions.
struct LeagueCollection {
    LeagueControl* m_Current = nullptr;
    LeagueControl_OfflineCup m_League_OfflineCup;
    AsiaCupControl_OfflineCup m_Asia_OfflineCup;
    LeagueControl_IranCup m_IranCup;
    LeagueControl_EnglishCup m_EnglishCup;
    LeagueControl_EuroCup m_EuroCup;

    // A competition left out of this list would be neither loaded nor found. The pointers lead
    // into this object and are valid while it lives.
    auto All() {
        return std::to_array<LeagueControl*>(
            {&m_League_OfflineCup, &m_Asia_OfflineCup, &m_IranCup, &m_EnglishCup, &m_EuroCup});
    }

    /// Null for a mode that is no competition's.
    LeagueControl* Find(MatchModes mode) {
        for (LeagueControl* competition : All()) {
            if (competition->m_LeagueType == mode) return competition;
        }
        return nullptr;
    }

    void LoadData() {
        for (LeagueControl* competition : All()) competition->LoadData();
    }

    void ClearAllLeagues() { m_League_OfflineCup.m_HaveSavedData = false; }
};

}  // namespace pelmora
