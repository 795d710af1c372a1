#pragma once

#include <array>

#include "data/data_storage.h"
#include "engine/render/sprite_renderer.h"

namespace pelmora {

/// A preview's three footballers. Given the saved squad it keeps following that; any other list is copied.
class PreviewNumbers {
public:
    PreviewNumbers& operator=(const SquadNumbers& numbers) {
        m_Copy = numbers;
        m_FollowsSaved = &numbers == &Saved();
        return *this;
    }
    int operator[](int slot) const { return (m_FollowsSaved ? Saved() : m_Copy).at(slot); }

private:
    static const SquadNumbers& Saved() { return Shared<DataStorage>().m_PlayersNumber; }

    SquadNumbers m_Copy{};
    bool m_FollowsSaved = false;
};

/// Three posing footballers and a ball. Set the numbers, then rebuild; a screen gives them room with SquadStage.
class SquadCustomize final : public Component {
public:
    /// The places in UISystem::m_SquadSettings.
    static constexpr int kOwn = 0, kOpponent = 1;
    /// What the three take up together, in the preview's own units.
    static inline const Rect kBounds{{-142, -20}, {142, 168}};

    static inline Handle<SquadCustomize> m_Main;

    std::array<Handle<Object>, kSquadSize> m_Players, m_PlayerPoints;
    Handle<Object> m_Ball;
    Handle<SpriteRenderer> m_BallSprite;
    int m_KitNum = 0;
    PreviewNumbers m_PlayerNums;
    int m_GloveNum = 0, m_ShoeNum = 0, m_ArmNum = 0, m_WrestNum = 0;

    static SquadCustomize& Own();
    static SquadCustomize& Opponent();

    void CreateTeam();
    void CreatePlayer(int num);
    void SetBall() { SetBall(m_DataStorage.m_BallNumber); }
    void SetBall(int num);

    /// Takes that kit and those footballers, and rebuilds.
    void ShowSide(int kit, const SquadNumbers& players);
    /// Takes the saved kit, footballers, accessories and ball, and rebuilds.
    void ShowSavedSquad();

private:
    void OnCreate() override { m_Main = this; }
    void OnFirstFrame() override { ShowSavedSquad(); }

    Contents& m_Content = Shared<Contents>();
    DataStorage& m_DataStorage = Shared<DataStorage>();
};

}  // namespace pelmora
