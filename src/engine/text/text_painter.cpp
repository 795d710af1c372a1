/*
 * Paints laid-out text as textured rectangles. PaintText picks a raster size, fetches every glyph
 * from the shared atlas and adds it to the draw list, outlines before fill. The atlas rasterises a
 * glyph when it is first asked for and keeps it until its pages are thrown away between frames.
 */
#include "engine/text/text_painter.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/render/texture.h"

namespace engine {
namespace {

/// How far below the middle of a line the baseline lies, in ems.
constexpr float kBaselineDrop = 0.27f;
// Larger text is drawn by stretching glyphs of this size.
constexpr int kLargestRaster = 192;

/// Rasterised glyphs, packed in rows onto pages as they are first needed.
class GlyphAtlas {
public:
    struct Entry {
        // Null for a glyph with nothing to draw, such as a blank; PaintText skips it.
        Texture* page = nullptr;
        Rect uv, pixels;
    };

    const Entry& Get(const Glyph& glyph, int pixelSize, int outlineHalfPixels) {
        // Must come before the lookup, because clearing the map afterwards would destroy the entry
        // about to be returned.
        StartAfreshWhenCrowded();
        const auto [entry, isNew] = m_Entries.try_emplace({glyph.font, glyph.index, pixelSize, outlineHalfPixels});
        if (isNew) entry->second = Pack(glyph.font->Rasterize(glyph.index, pixelSize, outlineHalfPixels / 2.f));
        return entry->second;
    }

private:
    static constexpr int kSide = 1024;
    static constexpr std::size_t kMostPages = 2;

    // Only at a frame's first glyph, since the frame's draw list points at the pages. A screen that needs more than
    // the limit on its own raises it.
    void StartAfreshWhenCrowded() {
        const std::uint64_t frame = Shared<Clock>().frame;
        // Goes on only if the frame number has changed since the last call.
        if (std::exchange(m_Frame, frame) == frame) return;
        // One frame after a clearing, the pages present are what a single frame needed. If that
        // was four, the limit becomes five, so the same screen does not clear the atlas over and
        // over.
        if (std::exchange(m_JustCleared, false)) m_PageLimit = std::max(kMostPages, m_Pages.size() + 1);
        if (m_Pages.size() <= m_PageLimit) return;
        m_Entries.clear();
        m_Pages.clear();
        m_JustCleared = true;
    }

    Entry Pack(Font::Raster raster) {
        const int width = raster.bitmap.width, height = raster.bitmap.height;
        // A width of 2 is nothing but the clear border round an empty glyph.
        if (width <= 2 || width > kSide) return {};
        // A glyph that does not fit beside the others starts a new row below the tallest of the
        // current one. Only then can the height test tell whether a new page is needed.
        if (m_X + width > kSide) std::tie(m_X, m_Y, m_RowHeight) = std::tuple(0, m_Y + m_RowHeight, 0);
        if (m_Pages.empty() || m_Y + height > kSide) {
            m_Pages.push_back(std::make_shared<Texture>());
            m_Pages.back()->width = m_Pages.back()->height = kSide;
            m_Pages.back()->coverage = true;
            m_X = m_Y = m_RowHeight = 0;
        }
        const Vec2 at(m_X, m_Y), size(width, height);
        m_Pages.back()->patches.push_back({m_X, m_Y, std::move(raster.bitmap)});
        m_X += width;
        m_RowHeight = std::max(m_RowHeight, height);
        // The page's address stays good when the vector grows, since each texture is allocated on
        // its own. In `pixels` y runs upwards from the pen, so the bottom is the corner less the
        // height.
        return {m_Pages.back().get(),
                {at / float{kSide}, (at + size) / float{kSide}},
                {raster.corner - Vec2(0, height), raster.corner + Vec2(width, 0)}};
    }

    std::map<std::tuple<const Font*, std::uint32_t, int, int>, Entry> m_Entries;
    std::vector<std::shared_ptr<Texture>> m_Pages;
    std::size_t m_PageLimit = kMostPages;
    std::uint64_t m_Frame = 0;
    int m_X = 0, m_Y = 0, m_RowHeight = 0;
    bool m_JustCleared = false;
};

/// Rounds up to a ladder of sizes, so that labels of nearly one size share their glyphs.
int RasterSize(float pixels) {
    // The steps widen with size: 30 pixels become 32, 33 become 40 and 70 become 80.
    const int step = pixels <= 32 ? 4 : pixels <= 64 ? 8 : 16;
    return std::clamp(static_cast<int>(std::ceil(pixels / static_cast<float>(step))) * step, step, kLargestRaster);
}

}  // namespace

Vec2 LineOrigin(const TextBlock& block, std::size_t line, const TextStyle& style, const Rect& area) {
    // Relies on the enum listing three columns for each of three rows: LowerCentre is 7, which
    // gives column 1 and row 2.
    const int column = static_cast<int>(style.alignment) % 3, row = static_cast<int>(style.alignment) / 3;
    const Vec2 extent = Vec2(block.lines[line]->width, block.lines.size() * style.lineHeight) * style.size;
    // Column and row take none, half or all of the spare room. A block larger than the area has
    // negative slack, so centred text overhangs equally on both sides.
    const Vec2 slack = (area.Size() - extent) * Vec2(column, row) / 2.f;
    return {area.min.x + slack.x,
            area.max.y - slack.y - ((static_cast<float>(line) + 0.5f) * style.lineHeight + kBaselineDrop) * style.size};
}

void PaintText(const DrawContext& context, const TextBlock& block, const TextStyle& style, const Rect& area,
               Color color, float pixelsPerUnit) {
    auto& atlas = Shared<GlyphAtlas>();
    const int pixelSize = RasterSize(style.size * pixelsPerUnit);
    const float unitsPerPixel = style.size / static_cast<float>(pixelSize);

    const auto paint = [&](float outline, float drop, Color paintColor) {
        // Whole half pixels keep the atlas key an integer. An outline of 0.0625 em at 40 pixels is
        // 2.5 pixels, or 5 halves.
        const int halfPixels = static_cast<int>(std::ceil(outline * 2 * static_cast<float>(pixelSize)));
        for (std::size_t line = 0; line < block.lines.size(); ++line) {
            const Vec2 origin = LineOrigin(block, line, style, area) - Vec2(0, drop * style.size);
            for (const Glyph& glyph : block.lines[line]->glyphs) {
                const auto& [page, uv, pixels] = atlas.Get(glyph, pixelSize, halfPixels);
                if (!page) continue;
                const Vec2 pen = origin + glyph.position * style.size;
                context.list.Add(*page, uv, {pen + pixels.min * unitsPerPixel, pen + pixels.max * unitsPerPixel},
                                 context.toScreen, paintColor * context.tint);
            }
        }
    };

    // Each pass covers the whole block before the next begins, so no letter's outline can lie over
    // its neighbour's fill.
    if (style.outline > 0) {
        // Squared, so that overlapping outlines do not linger behind a text that is fading out.
        const Color ink = style.outlineColor.WithAlpha(style.outlineColor.a * color.a * color.a * context.tint.a);
        if (style.outlineDrop > 0) paint(style.outline, style.outlineDrop, ink);
        paint(style.outline, 0, ink);
    }
    paint(0, 0, color);
}

}  // namespace engine
