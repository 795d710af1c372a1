#include "engine/render/still_layers.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace engine {
namespace {

/// Shows wherever the layers leave a gap, which they are not baked with.
constexpr Color kUnpainted{0, 0, 0, 1};
/// What a view that only moves may change in the last digits of a position.
constexpr float kNearlyTheSame = 0.01f;

bool SameVertices(const std::vector<DrawList::Vertex>& a, const std::vector<DrawList::Vertex>& b) {
    return std::ranges::equal(a, b, [](const DrawList::Vertex& one, const DrawList::Vertex& other) {
        return glm::all(glm::lessThan(glm::abs(one.position - other.position), Vec2(kNearlyTheSame))) &&
               one.uv == other.uv && one.color == other.color;
    });
}

/// Whether the list's first batch paints every pixel, so that the gaps cannot show: quads that tile the list count as
/// well as one that covers it.
bool PaintsEveryPixel(const DrawList& list) {
    const auto batches = list.Batches();
    return !batches.empty() && batches.front().IsSolid() &&
           batches.front().area >= list.Size().x * list.Size().y * (1 - 1e-4f);
}

}  // namespace

void StillLayers::Draw(DrawList& list, const Affine& view, const std::function<void(DrawList&, const Affine&)>& draw) {
    const Vec2 origin = view(Vec2(0)), size = list.Size() + 2 * kMargin;
    if (size != m_Before.Size() || glm::any(glm::greaterThan(glm::abs(origin - m_Origin), Vec2(kMargin - 1)))) {
        m_Origin = origin;
        m_HasBefore = false;
        m_Baked = nullptr;
    }
    const Vec2 shift = m_Origin + kMargin - origin;
    m_Drawn.Reset(size);
    draw(m_Drawn, Affine::Of(shift) * view);
    const bool still = m_HasBefore && HeldStill();
    std::swap(m_Drawn, m_Before);
    m_HasBefore = true;
    if (!still || !PaintsEveryPixel(m_Before)) {
        m_Baked = nullptr;
        return draw(list, view);
    }

    if (!m_Baked) Bake();
    // Whole pixels, so that the picture is shown as it was drawn.
    const Vec2 corner = -glm::round(shift);
    list.Add(*m_Baked, {Vec2(0), Vec2(1)}, {corner, corner + size}, Affine{}, kWhite);
}

bool StillLayers::HeldStill() const {
    const auto now = m_Drawn.Batches(), before = m_Before.Batches();
    return std::ranges::equal(now, before, [](const DrawList::Batch& one, const DrawList::Batch& other) {
        return one.texture == other.texture && one.clip == other.clip && SameVertices(one.vertices, other.vertices);
    });
}

void StillLayers::Bake() {
    m_Baked = std::make_shared<Texture>();
    m_Baked->width = static_cast<int>(m_Before.Size().x);
    m_Baked->height = static_cast<int>(m_Before.Size().y);
    m_Baked->opaque = true;
    m_Baked->drawing = std::make_shared<Drawing>(m_Before, kUnpainted);
}

}  // namespace engine
