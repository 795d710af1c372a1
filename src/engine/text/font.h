#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/picture.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

class Font {
public:
    /// The size at which text is shaped, whatever size it is drawn at.
    static constexpr int kShapingPixels = 256;

    struct Raster {
        Bitmap bitmap;  ///< white, with the glyph in the alpha
        Vec2 corner;    ///< the bitmap's top left from the pen, in pixels
    };

    /// The font in assets/fonts of that name, loaded once. An unreadable file is a DataError.
    static const Font& Named(std::string_view name);
    /// What is used for a word that a label's own font cannot spell.
    static const Font& Fallback();
    /// What draws the pictographs, such as a player may put into a name, that neither text font has.
    static const Font& Symbols();

    Font(FT_LibraryRec_* library, const std::string& path);

    bool Has(char32_t character) const;
    /// `outline` fattens the glyph by that many pixels all round.
    Raster Rasterize(std::uint32_t glyph, int pixelSize, float outline) const;
    FT_FaceRec_* ShapingFace() const { return m_ShapingFace; }

private:
    // The library owns the faces.
    FT_LibraryRec_* m_Library;
    FT_FaceRec_ *m_ShapingFace = nullptr, *m_RasterFace = nullptr;
};

}  // namespace engine
