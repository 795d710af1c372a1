#pragma once

#include <array>

#include "match/pitch/goal.h"
#include "match/scenery/crowd.h"

namespace pelmora {

/// The physics layers of a match.
namespace layer {

inline constexpr const char* kBorder = "field-boarder";
inline constexpr const char* kBall = "ball";
inline constexpr const char* kFootballer = "footballer";

}  // namespace layer

/// A stadium's pitch. The centre spot is the world's origin.
class Field final : public Component {
public:
    static inline Handle<Field> m_Main;

    /// How far inside a border something is put that has met it.
    static constexpr float kBorderMargin = 20;

    /// Goal 0 is on the -x side.
    std::array<Handle<Goal>, 2> m_Goals;
    Handle<Crowd> m_Crowd;
    Vec2 m_MinCamBound{0}, m_MaxCamBound{0};
    Vec2 m_MinPhysBound{0}, m_MaxPhysBound{0};

    /// The point itself, or if a border lies between it and the centre spot, a point just inside that border.
    static Vec2 InsideBorder(Vec2 point, float margin = kBorderMargin);
    Vec2 InsidePlayRectangle(Vec2 point) const { return glm::clamp(point, m_MinPhysBound, m_MaxPhysBound); }

private:
    void OnCreate() override { m_Main = this; }
};

/// The template "Field/<stadium>". It needs no match around it.
void BuildField(Object& root, std::string_view stadium);

}  // namespace pelmora
