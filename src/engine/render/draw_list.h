#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/picture.h"

namespace engine {

/// One picture's worth of textured quads, gathered into as few draw calls as their overlaps allow.
/// Positions are pixels from the bottom left. Reusing a list allocates nothing.
class DrawList {
public:
    struct Corner {
        Vec2 position, uv;
        Color color;

        bool operator==(const Corner&) const = default;
    };

    struct Vertex {
        Vec2 position, uv;  ///< the position counts from the top left, as the renderer does
        std::array<std::uint8_t, 4> color;

        bool operator==(const Vertex&) const = default;
    };

    /// Which cells of a coarse grid over the picture are touched: a row to a word.
    using Coverage = std::array<std::uint64_t, 64>;

    struct Batch {
        Texture* texture = nullptr;
        Rect clip;
        std::vector<Vertex> vertices;  ///< four to a quad
        Coverage coverage{};
        float area = 0;  ///< pixels covered, counted once for each quad that covers them
        /// Holds quads that were not drawn so in the list's last frame.
        bool moving = false;
        /// Draws its mipmapped texture so small somewhere that its half-size level is sampled. Elsewhere the level
        /// would give the same pixels, which a software renderer pays to find out at every pixel.
        bool shrunk = false;

        /// Whether the batch may be drawn without blending: opaque pictures at full strength.
        bool IsSolid() const;
        /// Whether the two draw the same pixels, given that their textures hold what they did.
        bool DrawsAs(const Batch& other) const;
    };

    /// Pixels drawn a frame, with and without blending.
    struct Fill {
        float solid = 0, blended = 0;
    };

    void Reset(Vec2 size);
    /// Empties the list for batches of others, without beginning a frame of the shared picture pages.
    void Clear(Vec2 size);
    Vec2 Size() const { return m_Size; }

    /// While it follows motion, a quad that the last frame did not draw so joins no batch of those that it did, so
    /// that what holds still is batched apart from what moves. A quad is matched with the one that was added in the
    /// same turn then, counting only turns that were followed.
    void FollowMotion(bool follow) { m_FollowsMotion = follow; }
    /// While it follows motion, quads added while `lively` is set count as moving even when they held still, as what
    /// is animated does between its motions, so that they never change the batches of what truly holds still.
    void SetLively(bool lively) { m_Lively = lively; }
    bool IsLively() const { return m_Lively; }

    /// Quads added from now on join none of the batches before. Layers that change apart, such as the world and each
    /// screen over it, then change apart in the list too.
    void Seal() { m_Sealed = m_Used; }

    const Rect& Clip() const { return m_Clip; }
    void SetClip(const Rect& clip) { m_Clip = clip; }

    /// The picture at its own size around its pivot.
    void Add(const PictureData& picture, const Affine& toScreen, Color color = kWhite);
    /// The part `uv` of a texture stretched over `area`.
    void Add(Texture& texture, const Rect& uv, const Rect& area, const Affine& toScreen, Color color);
    /// Any four corners, in order round the quad.
    void Add(Texture& texture, const std::array<Corner, 4>& corners);
    /// Quads whose corners have colours of their own, blended between them, with no picture: a large shape shaded in
    /// gradients, which costs far less so than drawn from a picture of it.
    void AddShaded(std::span<const std::array<Corner, 4>> quads);
    /// Shaded quads of a shape that turns within `reach`. Their batch counts all of it as drawn, so that nothing drawn
    /// later over it joins a batch before them: else it would join one at some turns and not at others, and the
    /// batches round them, which the settled pictures follow, would change as the shape turned.
    void AddShaded(std::span<const std::array<Corner, 4>> quads, const Rect& reach);

    /// A batch of another list as it is, joining none of this one's. `corner` is where this list's bottom left lies
    /// in the other's pixels.
    void Append(const DrawList& from, const Batch& batch, Vec2 corner);

    std::span<const Batch> Batches() const { return {m_Batches.data(), m_Used}; }
    /// The cells of the grid that an area of the picture touches.
    Coverage CellsUnder(const Rect& area) const;
    /// The batch's quads that `keep` picks, as a batch of their own, in `part`.
    void PartOf(const Batch& batch, const std::function<bool(std::size_t quad)>& keep, Batch& part) const;
    /// Where a quad of a batch lies, in pixels from the bottom left.
    Rect PlaceOf(const Batch& batch, std::size_t quad) const;
    Fill Area() const;
    /// Whether the first batch begins with an opaque quad over the whole picture, so that nothing shows through it.
    bool IsCovered() const { return m_Covered; }

private:
    struct Placed {
        const Texture* texture;
        std::array<Corner, 4> corners;
    };

    void Add(Texture& texture, const std::array<Corner, 4>& corners, bool fromPage);
    Batch& BatchFor(Texture& texture, const Rect& visible, bool moving, bool shrunk);
    bool Moved(const Texture& texture, const std::array<Corner, 4>& corners);

    std::vector<Batch> m_Batches;
    std::size_t m_Used = 0, m_Sealed = 0;
    /// The batch that the last quad joined, and how many quads have been added.
    std::size_t m_LastBatch = 0, m_Added = 0;
    Vec2 m_Size{0};
    Rect m_Clip;
    bool m_Covered = false;
    bool m_FollowsMotion = false;
    bool m_Lively = false;
    std::vector<Placed> m_Placed, m_PlacedBefore;
    /// How many turns later the last frame drew what this one draws now.
    std::ptrdiff_t m_Shift = 0;
};

/// A draw list that a texture shows, with what it draws from.
struct Drawing {
    DrawList list;
    Color background;
    std::vector<std::shared_ptr<Texture>> textures;

    Drawing(DrawList drawn, Color behind);
};

}  // namespace engine
