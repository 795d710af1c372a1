/*
 * Turns UTF-8 text into lines of glyphs positioned in ems. LayOutText cuts it into paragraphs,
 * AddParagraph breaks those that are too wide, and Shape runs each line or single word through a
 * Shaper and caches the result. Line breaking measures words with that same shaping, so widths
 * include the fonts actually chosen. Blocks share their lines with the cache.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <raqm.h>

#include "engine/core/shared.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

// Raqm reports 1/64 pixels at the shaping size of 256 pixels, so 16384 units make one em and an
// advance of 8192 becomes 0.5.
constexpr float kEmsPerUnit = 1 / (64.f * Font::kShapingPixels);
/// In ems. Lalezar's own blank is so narrow that outlined words run together.
constexpr float kExtraBlank = 0.09f;
constexpr char32_t kStandIn = U'•';
constexpr std::size_t kMostCachedLines = 4000;

// Joiners, direction marks, variation selectors and the like need no glyph, so they neither count
// as missing nor push a word into another font.
bool IsInvisible(char32_t c) {
    return (c >= 0x200b && c <= 0x200f) || (c >= 0x202a && c <= 0x202e) || (c >= 0x2060 && c <= 0x2069) ||
           (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff;
}

/// The plain letter that an isolated presentation form stands for; any other character is itself.
char32_t PlainLetter(char32_t c) {
    constexpr std::u32string_view kIsolated = U"ﺀﺁﺍﺏﭖﺕﺙﺝﭺﺡﺥﺩﺫﺭﺯﮊﺱﺵﺹﺽﻁﻅﻉﻍﻑﻕﮎﮒﻝﻡﻥﻭﻩﯼ";
    constexpr std::u32string_view kPlain = U"ءآابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی";
    // The two strings are paired by index: a letter added to one needs its partner at the same
    // place in the other.
    const std::size_t found = kIsolated.find(c);
    return found == std::u32string_view::npos ? c : kPlain[found];
}

// Visits the start and length of each piece, without its separator. Empty pieces count too: "a\n"
// split at the line feed gives "a" and an empty piece, and an empty text gives one empty piece.
template <class Visit>
void ForEachPiece(std::u32string_view text, char32_t separator, Visit visit) {
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        visit(start, end - start);
        start = end + 1;
    }
}

/// One line through bidirectional ordering and shaping.
class Shaper {
public:
    Shaper(std::u32string_view line, const Font& font, bool rightToLeft) : m_Text(line.begin(), line.end()) {
        // Each replacement is one character for one, so positions in m_Text still match those in
        // the line. The word ranges below and the glyphs' character indices depend on that.
        for (auto& c : m_Text) {
            if (!font.Has(c)) c = PlainLetter(c);
            if (IsInvisible(c) || font.Has(c) || Font::Fallback().Has(c) || Font::Symbols().Has(c)) continue;
            c = kStandIn;
            ++m_Missing;
        }
        // Raqm is never run on an empty line; m_LaidOut stays false and the line gets no glyphs
        // and no width.
        if (m_Text.empty()) return;
        raqm_set_text(m_Raqm.get(), m_Text.data(), m_Text.size());
        raqm_set_par_direction(m_Raqm.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
        raqm_set_language(m_Raqm.get(), "fa", 0, m_Text.size());
        // Unhinted advances scale evenly to any size, and Font::Rasterize loads its glyphs the
        // same way.
        raqm_set_freetype_load_flags(m_Raqm.get(), FT_LOAD_NO_HINTING);
        raqm_set_freetype_face(m_Raqm.get(), font.ShapingFace());
        // A whole word changes font, or its letters would not join.
        ForEachPiece(line, U' ', [&](std::size_t start, std::size_t length) {
            // Symbols count as spelt, so a pictograph inside a word does not drag its letters into
            // the fallback font.
            const auto spelt = [&](char32_t c) { return IsInvisible(c) || font.Has(c) || IsSymbol(font, c); };
            if (std::ranges::all_of(std::span(m_Text).subspan(start, length), spelt)) return;
            raqm_set_freetype_face_range(m_Raqm.get(), Font::Fallback().ShapingFace(), start, length);
        });
        // Must follow the word ranges, because the face set last for a character wins.
        SetSymbolRuns(font);
        m_LaidOut = raqm_layout(m_Raqm.get());
    }

    void Fill(TextLine& line, const Font& font) const {
        std::size_t count = 0;
        const raqm_glyph_t* glyphs = m_LaidOut ? raqm_get_glyphs(m_Raqm.get(), &count) : nullptr;
        for (const auto& glyph : std::span(glyphs, count)) {
            // Raqm only hands back the face, so the font is found by comparing faces. Anything
            // that is neither the line's font nor the symbols must have come from the fallback.
            const Font* drawnIn = glyph.ftface == font.ShapingFace()              ? &font
                                  : glyph.ftface == Font::Symbols().ShapingFace() ? &Font::Symbols()
                                                                                  : &Font::Fallback();
            // The width so far serves as the pen position. A glyph's own offset moves only that
            // glyph, while its advance moves all that follow.
            line.glyphs.push_back({drawnIn, glyph.index, glyph.cluster,
                                   Vec2(line.width, 0) + Vec2(glyph.x_offset, glyph.y_offset) * kEmsPerUnit});
            line.width += static_cast<float>(glyph.x_advance) * kEmsPerUnit;
            if (m_Text[glyph.cluster] == U' ' && &font != &Font::Fallback()) line.width += kExtraBlank;
        }
        line.missingGlyphs = m_Missing;
    }

    float CaretAfter(std::size_t character) const {
        int x = 0, y = 0;
        if (m_LaidOut) raqm_index_to_position(m_Raqm.get(), &character, &x, &y);
        return static_cast<float>(x) * kEmsPerUnit;
    }

private:
    static bool IsSymbol(const Font& font, char32_t c) {
        return !font.Has(c) && !Font::Fallback().Has(c) && Font::Symbols().Has(c);
    }

    /// A pictograph keeps the joiners and selectors that follow it, which may make one picture of several.
    void SetSymbolRuns(const Font& font) {
        bool inRun = false;
        for (std::size_t at = 0; at < m_Text.size(); ++at) {
            const char32_t c = m_Text[at];
            // An invisible character only continues a run and never starts one. Picture, U+200D,
            // picture thus becomes one run of three that the symbol font can join, while a joiner
            // between letters keeps the letters' font.
            inRun = IsSymbol(font, c) || (inRun && IsInvisible(c));
            if (inRun) raqm_set_freetype_face_range(m_Raqm.get(), Font::Symbols().ShapingFace(), at, 1);
        }
    }

    std::vector<std::uint32_t> m_Text;
    std::unique_ptr<raqm_t, decltype(&raqm_destroy)> m_Raqm{raqm_create(), &raqm_destroy};
    int m_Missing = 0;
    bool m_LaidOut = false;
};

struct LineCache {
    std::map<std::tuple<const Font*, bool, std::u32string>, std::shared_ptr<const TextLine>> lines;
};

std::shared_ptr<const TextLine> Shape(std::u32string_view text, const Font& font, bool rightToLeft) {
    auto& lines = Shared<LineCache>().lines;
    // Clearing drops only the cache's share of each line; blocks that still hold lines keep them
    // alive.
    if (lines.size() > kMostCachedLines) lines.clear();
    // Direction is part of the key, since the same piece, such as a number, can stand in
    // paragraphs of either direction. A new key starts as null and is filled below.
    auto& cached = lines[{&font, rightToLeft, std::u32string(text)}];
    if (!cached) {
        TextLine line{std::u32string(text)};
        Shaper(text, font, rightToLeft).Fill(line, font);
        cached = std::make_shared<TextLine>(std::move(line));
    }
    return cached;
}

struct Word {
    std::size_t start;
    float width;
};

/// Where each line after the first begins.
std::vector<std::size_t> BreaksAt(std::span<const Word> words, float blank, float wrapWidth) {
    // Fills each line greedily. With a blank of 1 and a width of 9, words of 3, 4 and 5 give one
    // break: the first two take 8, and the third would reach 14. The first word never causes a
    // break, and a word wider than the limit gets a line to itself.
    std::vector<std::size_t> breaks;
    float used = 0;
    for (const Word& word : words) {
        if (word.start > 0 && used + word.width > wrapWidth) {
            breaks.push_back(word.start);
            used = 0;
        }
        used += word.width + blank;
    }
    return breaks;
}

/// As few lines as the width allows, and those as even as can be, so that no word is left alone on the last.
std::vector<std::size_t> EvenBreaks(std::span<const Word> words, float blank, float wrapWidth) {
    // Searches for the narrowest width that needs no more breaks than the full one; `wrapWidth`
    // always holds a width that works. Four words of 3 with a blank of 1 in a width of 11 would
    // fall three and one. Trying 5.5 gives too many breaks, 8.25 still gives one, and the words
    // end up two and two. Seven halvings leave a gap of 1/128 of the first width.
    constexpr int kHalvings = 7;
    const std::size_t fewest = BreaksAt(words, blank, wrapWidth).size();
    float tooNarrow = 0;
    for (int halving = 0; halving < kHalvings; ++halving) {
        const float width = (tooNarrow + wrapWidth) / 2;
        (BreaksAt(words, blank, width).size() > fewest ? tooNarrow : wrapWidth) = width;
    }
    return BreaksAt(words, blank, wrapWidth);
}

void AddParagraph(TextBlock& block, std::u32string_view paragraph, const Font& font, float wrapWidth) {
    // Decided once for the whole paragraph, so a wrapped line that begins with a word of the other
    // direction still runs like the rest.
    const bool rightToLeft = IsRightToLeft(paragraph);
    const auto shape = [&](std::size_t start, std::size_t length) {
        return Shape(paragraph.substr(start, length), font, rightToLeft);
    };

    std::size_t lineStart = 0;
    // With the default infinite width this is never true, and the paragraph stays one line.
    if (shape(0, paragraph.size())->width > wrapWidth) {
        std::vector<Word> words;
        ForEachPiece(paragraph, U' ', [&](std::size_t start, std::size_t length) {
            words.push_back({start, shape(start, length)->width});
        });
        for (const std::size_t next : EvenBreaks(words, Shape(U" ", font, false)->width, wrapWidth)) {
            // `next` is where the following word starts, so the blank before it is left out. For
            // "ab cd" broken at 3, the first line has length 2.
            block.lines.push_back(shape(lineStart, next - 1 - lineStart));
            lineStart = next;
        }
    }
    block.lines.push_back(shape(lineStart, paragraph.size() - lineStart));
}

}  // namespace

TextBlock LayOutText(std::string_view text, const Font& font, float wrapWidth) {
    TextBlock block;
    std::u32string characters = DecodeUtf8(text);
    // Lalezar draws an ellipsis as a single dot.
    for (std::size_t at = 0; &font != &Font::Fallback() && (at = characters.find(U'…', at)) != characters.npos;) {
        // The search resumes at the same place, since the dots put there cannot match again. From
        // here on an ellipsis counts as three characters in the line's text and indices.
        characters.replace(at, 1, U"...");
    }
    ForEachPiece(characters, U'\n', [&](std::size_t start, std::size_t length) {
        AddParagraph(block, std::u32string_view(characters).substr(start, length), font, wrapWidth);
    });
    for (const auto& line : block.lines) block.width = std::max(block.width, line->width);
    return block;
}

float CaretPosition(const TextLine& line, const Font& font, std::size_t count) {
    const bool rightToLeft = IsRightToLeft(line.text);
    // Before the first character the caret stands at the reading start, which is the right end of
    // a right-to-left line.
    if (count == 0 || line.text.empty()) return rightToLeft ? line.width : 0;
    return Shaper(line.text, font, rightToLeft).CaretAfter(std::min(count, line.text.size()) - 1);
}

}  // namespace engine
