#pragma once

#include <limits>

#include "engine/render/drawable.h"
#include "engine/render/motion_path.h"

namespace engine {

/// Something that an object gives off between Play and Stop. Only those two times and the object's path are kept:
/// the look is worked out from them while drawing, so it costs next to nothing when nothing is drawn.
class Emission : public Drawable {
public:
    /// It only adorns the world, so it follows the scenery's time and holds still while a screen covers the world.
    bool adorns = false;

    /// Starts afresh.
    void Play();
    /// What is already out fades away in its own time.
    void Stop();
    bool IsPlaying() const { return m_Stopped == kNever; }

protected:
    bool HasPlayed() const { return m_Started != kNever; }
    /// Seconds of game time since Play.
    double Age() const;
    /// Seconds from Play to Stop; endless while playing.
    double PlayLength() const { return m_Stopped - m_Started; }
    /// Where in the world the object was, that many seconds after Play.
    Vec2 PositionAt(double age) const { return m_Path.At(m_Started + age); }

private:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    void OnAnimate() override;
    double Now() const;

    double m_Started = kNever, m_Stopped = 0;
    MotionPath m_Path;
};

}  // namespace engine
