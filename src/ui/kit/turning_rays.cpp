#include "ui/kit/turning_rays.h"

#include <algorithm>
#include <cmath>

namespace pelmora {
namespace {

// The shape, in units of which the square is 400 across, with the first ray upright: each ray a wedge from the
// middle, 56 wide where it would meet the square's edge, at full strength out to 0.15 of the fade's reach and
// fading evenly to nothing at 198.
constexpr int kRays = 12;
constexpr float kHalfSide = 200, kFadeReach = 198, kFullUntil = 0.15f * kFadeReach;
constexpr float kRayStep = 2 * kPi / kRays;
/// Half a ray's angle: 28 aside at 200 out.
constexpr float kHalfAngle = 0.1390959f;
/// Rows across the fade. A quad's colours are blended over each of its two triangles alone, which creases the
/// product of the fade and a soft edge; shorter quads keep the crease within a few steps of colour.
constexpr int kFadeRows = 3;
/// Rings between the middle and the radius where the rays' soft edges come apart.
constexpr int kMiddleRings = 2;

/// An edge softened as a picture's is: a pixel's coverage, then filtered between pixels. Its strength across the
/// edge, with `inside` in units of the softness, runs from 0 at -1.5 to 1 at 1.5.
float SoftEdge(float inside) {
    if (inside <= -1.5f) return 0;
    if (inside < -0.5f) return std::pow(inside + 1.5f, 3.f) / 6;
    if (inside <= 0.5f) return 0.5f + 0.75f * inside - std::pow(inside, 3.f) / 3;
    if (inside < 1.5f) return 1 - std::pow(1.5f - inside, 3.f) / 6;
    return 1;
}

/// Where the points across an edge lie, from outside in, in units of the softness. Straight between them the soft
/// edge stays within 2.1 % of its strength, with its ends taken as 0 and 1.
constexpr std::array kAcrossEdge{-1.f, -0.45f, 0.f, 0.45f, 1.f};
/// Rounding in placing a point at an end of an edge.
constexpr float kAtTheEnd = 1e-3f;
/// Within this many softnesses of the middle the rays meet within a pixel of their picture.
constexpr float kTipReach = 3;

float EdgeShare(float inside) {
    if (inside <= kAcrossEdge.front() + kAtTheEnd) return 0;
    if (inside >= kAcrossEdge.back() - kAtTheEnd) return 1;
    return SoftEdge(inside);
}

float Fade(float reach) {
    return Clamp01((kFadeReach - reach) / (kFadeReach - kFullUntil));
}

/// The turn from upright, clockwise, in (-pi, pi].
float TurnOf(Vec2 at) {
    return std::atan2(at.x, at.y);
}

/// Whether a point lies in that ray.
bool InRay(Vec2 at, int ray) {
    const float off = std::remainder(TurnOf(at) - static_cast<float>(ray) * kRayStep, 2 * kPi);
    return std::abs(off) <= kHalfAngle;
}

/// Near the middle, where the rays meet within a pixel of their picture, that picture laid each ray over the
/// others: a pixel shows what the rays let through one after another, not their shares summed. Its pixels are
/// whole units from the middle, and filtered between by the softness.
float CoverNearTheMiddle(Vec2 at, float softness) {
    constexpr int kSamples = 8;
    const auto pixel = [](Vec2 corner) {
        float through = 1;
        for (int ray = 0; ray < kRays; ++ray) {
            int inside = 0;
            for (int across = 0; across < kSamples; ++across) {
                for (int down = 0; down < kSamples; ++down) {
                    const Vec2 sample = (Vec2(across, down) + 0.5f) / static_cast<float>(kSamples);
                    inside += InRay(corner + sample, ray) ? 1 : 0;
                }
            }
            through *= 1 - static_cast<float>(inside) / (kSamples * kSamples);
        }
        return 1 - through;
    };
    float covered = 0, whole = 0;
    const auto reach = static_cast<int>(std::ceil(softness));
    const Vec2 nearest = glm::floor(at);
    for (int across = -reach; across <= reach; ++across) {
        for (int down = -reach; down <= reach; ++down) {
            const Vec2 corner = nearest + Vec2(across, down);
            const Vec2 from = glm::abs(corner + 0.5f - at) / softness;
            const float share = std::max(0.f, 1 - from.x) * std::max(0.f, 1 - from.y);
            if (share <= 0) continue;
            covered += share * pixel(corner);
            whole += share;
        }
    }
    return covered / whole;
}

/// The light's strength at a point, as a picture of it with edges that soft shows it.
float StrengthAt(Vec2 at, float softness) {
    const float reach = glm::length(at);
    if (reach < kTipReach * softness) return Fade(reach) * CoverNearTheMiddle(at, softness);
    // Away from the middle each ray is two straight soft edges, and only the nearest rays reach the point.
    const float turn = TurnOf(at);
    const float nearest = std::round(turn / kRayStep);
    float covered = 0;
    for (const float ray : {nearest - 1, nearest, nearest + 1}) {
        const float axis = ray * kRayStep;
        const float fromStart = reach * std::sin(turn - (axis - kHalfAngle)) / softness;
        const float fromEnd = reach * std::sin(axis + kHalfAngle - turn) / softness;
        covered += std::max(0.f, EdgeShare(fromStart) + EdgeShare(fromEnd) - 1);
    }
    return Fade(reach) * std::min(covered, 1.f);
}

}  // namespace

void TurningRays::Shape(float softness) {
    m_Softness = softness;
    m_Points.clear();
    m_Quads.clear();

    // Beyond this radius the points across each edge keep apart from those of the next edge.
    const float gap = kRayStep / 2 - kHalfAngle;
    const float apart = 1.02f * kAcrossEdge.back() * softness / std::sin(std::min(kHalfAngle, gap));
    // Round each ring, the points across each edge of each ray; within `apart`, at the turns they have there.
    const auto ring = [&](float radius) {
        const float at = std::max(radius, apart);
        for (int ray = 0; ray < kRays; ++ray) {
            const float axis = static_cast<float>(ray) * kRayStep;
            for (const float inside : kAcrossEdge) {
                const float turn = axis - kHalfAngle + std::asin(inside * softness / at);
                m_Points.push_back({radius * Vec2(std::sin(turn), std::cos(turn)), 0});
            }
            for (auto inside = kAcrossEdge.rbegin(); inside != kAcrossEdge.rend(); ++inside) {
                const float turn = axis + kHalfAngle - std::asin(*inside * softness / at);
                m_Points.push_back({radius * Vec2(std::sin(turn), std::cos(turn)), 0});
            }
        }
    };
    std::vector<float> radii;
    for (int part = 1; part < kMiddleRings; ++part) radii.push_back(apart * static_cast<float>(part) / kMiddleRings);
    radii.push_back(apart);
    for (int row = 0; row <= kFadeRows; ++row) {
        const float radius = Lerp(kFullUntil, kFadeReach, static_cast<float>(row) / kFadeRows);
        if (radius > apart) radii.push_back(radius);
    }

    m_Points.push_back({Vec2(0), 0});
    for (const float radius : radii) ring(radius);
    for (Point& point : m_Points) point.strength = StrengthAt(point.at, softness);

    const auto around = static_cast<std::uint32_t>(kRays * 2 * kAcrossEdge.size());
    const auto lit = [&](const std::array<std::uint32_t, 4>& quad) {
        return std::ranges::any_of(quad, [&](std::uint32_t point) { return m_Points[point].strength > 0; });
    };
    // The middle is a fan, two triangles to a quad.
    for (std::uint32_t turn = 0; turn < around; turn += 2) {
        m_Quads.push_back({0, 1 + turn, 2 + turn, 1 + (turn + 2) % around});
    }
    for (std::uint32_t inner = 1; inner + around < m_Points.size(); inner += around) {
        for (std::uint32_t turn = 0; turn < around; ++turn) {
            const std::uint32_t next = (turn + 1) % around;
            const std::array quad{inner + turn, inner + next, inner + around + next, inner + around + turn};
            if (lit(quad)) m_Quads.push_back(quad);
        }
    }
}

void TurningRays::Paint(const engine::DrawContext& context, float /*pixelsPerUnit*/) {
    const float unit = std::min(Size().x, Size().y) / (2 * kHalfSide);
    const float pixels = glm::length(context.toScreen({unit, 0}) - context.toScreen({0, 0}));
    if (pixels <= 0) return;
    // Drawn smaller, the edges stay a pixel soft. Steps of a twelfth of a doubling keep an entrance that grows from
    // nothing from shaping anew at every frame.
    constexpr float kSteps = 12;
    const float softness = std::exp2(std::round(std::log2(std::max(kSoftest, 1 / pixels)) * kSteps) / kSteps);
    if (softness != m_Softness) Shape(softness);

    const Color paint = color * context.tint;
    m_Corners.clear();
    for (const Point& point : m_Points) {
        m_Corners.push_back({context.toScreen(point.at * unit), Vec2(0.5f), paint.WithAlpha(paint.a * point.strength)});
    }
    m_Drawn.clear();
    for (const auto& [a, b, c, d] : m_Quads)
        m_Drawn.push_back({m_Corners[a], m_Corners[b], m_Corners[c], m_Corners[d]});
    // The disc that the rays turn in.
    const Vec2 middle = context.toScreen(Vec2(0));
    context.list.AddShaded(m_Drawn, Rect::Around(middle, Vec2(2 * kFadeReach * pixels)));
}

}  // namespace pelmora
