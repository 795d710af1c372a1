#pragma once

#include "data/prelude.h"
#include "engine/scene/object.h"

namespace pelmora {

/// Two arrows that spin in turn and slow down on one of two stadiums, then on one of two balls.
class MatchSettingsUI final : public Component {
public:
    /// In degrees: how far the arrow has still to go, and where it comes to rest.
    float m_ArrowRotation = 0, m_DeltaAngle = 0;
    int m_SelectField = 0, m_SelectBall = 0;
    Handle<Object> m_ArrowBase1, m_ArrowBase2;
    bool m_Spinning = false;
    /// Which arrow turns.
    int m_ItemNum = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Draw();
    void WindUp(int pick);
    Routine Co_Spin();
};

}  // namespace pelmora
