#pragma once

#include <array>

#include "data/game_types.h"
#include "data/prelude.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace pelmora {

class SprintChargeBar final : public Component {
public:
    Handle<Image> m_BarImage;

    void SetBar(float amount) const { m_BarImage->fillAmount = amount; }
};

/// Draws the sprint bar over, and the shot bar under, the field player whom the player drives.
class ScreenNamesControl final : public Component {
public:
    template <class T>
    using PerFootballer = std::array<Handle<T>, 2 * kSquadSize>;

    Handle<Canvas> m_MainCanvas;
    PerFootballer<Label> m_NameTexts;
    PerFootballer<SprintChargeBar> m_SprintBars, m_ShotPowerBars;

private:
    // Late, once the footballers and the camera have moved.
    void OnLateFrame() override;
    void Place(const SprintChargeBar& bar, Vec3 worldPoint, float amount) const;
};

/// On a canvas of its own, below every screen.
void BuildScreenNames(Object& root);

}  // namespace pelmora
