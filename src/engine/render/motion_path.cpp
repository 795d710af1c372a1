#include "engine/render/motion_path.h"

#include <algorithm>

namespace engine {
namespace {

// The newest sample is overwritten until it is this far from the one before, so that neither a high frame rate nor
// a pause shortens the memory.
constexpr double kSampleSpacing = 1 / 64.0;

}  // namespace

void MotionPath::Record(double time, Vec2 position) {
    if (m_Count < 2 || Recent(0).time - Recent(1).time >= kSampleSpacing) ++m_Count;
    Recent(0) = {time, position};
}

Vec2 MotionPath::At(double time) const {
    if (m_Count == 0) return Vec2(0);
    if (time >= Recent(0).time) return Recent(0).position;
    const std::size_t known = std::min(m_Count, m_Samples.size());
    for (std::size_t age = 1; age < known; ++age) {
        const Sample &before = Recent(age), &after = Recent(age - 1);
        if (time < before.time) continue;
        const double share = (time - before.time) / (after.time - before.time);
        return Lerp(before.position, after.position, static_cast<float>(share));
    }
    return Recent(known - 1).position;
}

}  // namespace engine
