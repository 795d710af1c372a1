#pragma once

#include "data/prelude.h"
#include "engine/scene/object.h"

namespace pelmora {

/// The look of one goal. Its far half sorts at the far post and its near half at the near post, so that a keeper or
/// a ball in the mouth is drawn between them.
class GoalNet final : public Component {
public:
    /// A new child of `stadium` at the place of goal 0 or 1.
    static GoalNet& Build(Object& stadium, int goal);

    /// Billows the net; a goal is 1, a knock on the post less.
    void Ripple(float strength = 1);

    /// Where a point of the net, measured from the goal's position, is now.
    Vec2 Displace(Vec2 point) const;
    bool IsRippling() const;

private:
    float m_RippleStart = 0, m_Strength = 0;
};

}  // namespace pelmora
