/*
 * Opens fonts by name, keeps them for reuse beside one shared FreeType library, and turns single
 * glyphs into white bitmaps with their coverage in the alpha. Each font opens its file twice: one
 * face keeps the shaping size, so measurements taken from it hold, while the other is resized for
 * every raster.
 */
#include "engine/text/font.h"

#include <map>

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include "engine/core/data_file.h"
#include "engine/core/shared.h"

namespace engine {
namespace {

// FreeType takes lengths in 1/64 pixel, so an outline of 1.5 pixels is passed as 96.
constexpr float kFixedPointOne = 64;

struct FontLibrary {
    FT_Library library = nullptr;
    // Map nodes do not move, so a reference from Named and the font pointers in glyphs outlast
    // later insertions.
    std::map<std::string, Font, std::less<>> fonts;

    FontLibrary() { FT_Init_FreeType(&library); }
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary() { FT_Done_FreeType(library); }
};

void Fatten(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph simply keeps its plain shape.
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, std::lround(pixels * kFixedPointOne), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // Replaces the glyph by its outer border and frees the old one. The border is a filled shape,
    // which is meant to lie behind the plain letter.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

}  // namespace

const Font& Font::Named(std::string_view name) {
    auto& [library, fonts] = Shared<FontLibrary>();
    if (const auto found = fonts.find(name); found != fonts.end()) return found->second;
    // If the constructor throws, nothing is inserted, and the next call for that name tries the
    // file again.
    return fonts.try_emplace(std::string(name), library, AssetPath(fmt::format("fonts/{}.ttf", name))).first->second;
}

const Font& Font::Fallback() {
    return Named("Vazirmatn");
}

const Font& Font::Symbols() {
    return Named("Emoji");
}

Font::Font(FT_LibraryRec_* library, const std::string& path) : m_Library(library) {
    for (FT_Face* face : {&m_ShapingFace, &m_RasterFace}) {
        if (FT_New_Face(library, path.c_str(), 0, face) != 0) throw DataError(path + ": not a readable font");
    }
    FT_Set_Pixel_Sizes(m_ShapingFace, 0, kShapingPixels);
}

bool Font::Has(char32_t character) const {
    // Index 0 is FreeType's glyph for a character that the font lacks.
    return FT_Get_Char_Index(m_ShapingFace, character) != 0;
}

Font::Raster Font::Rasterize(std::uint32_t glyph, int pixelSize, float outline) const {
    FT_Glyph shape = nullptr;
    FT_Set_Pixel_Sizes(m_RasterFace, 0, pixelSize);
    if (FT_Load_Glyph(m_RasterFace, glyph, FT_LOAD_NO_HINTING) != 0 || FT_Get_Glyph(m_RasterFace->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) Fatten(m_Library, shape, outline);

    Raster raster{};
    // On success the outline is freed and `shape` points to the bitmap glyph instead; on failure
    // it is still the outline. Either way the one FT_Done_Glyph below releases it.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        const int width = static_cast<int>(drawn->bitmap.width), height = static_cast<int>(drawn->bitmap.rows);
        // A clear pixel all round keeps the edges soft when the glyph is drawn between pixels.
        raster = {Bitmap::Blank(width + 2, height + 2), Vec2(drawn->left - 1, drawn->top + 1)};
        auto pixel = raster.bitmap.pixels.begin();
        // Both loops run one step beyond the glyph on each side, so a glyph of 10 by 12 fills a
        // bitmap of 12 by 14.
        for (int y = -1; y <= height; ++y) {
            for (int x = -1; x <= width; ++x) {
                const bool inside = x >= 0 && x < width && y >= 0 && y < height;
                pixel = std::fill_n(pixel, 3, 255);
                *pixel++ = inside ? drawn->bitmap.buffer[y * drawn->bitmap.pitch + x] : 0;
            }
        }
    }
    FT_Done_Glyph(shape);
    return raster;
}

}  // namespace engine
