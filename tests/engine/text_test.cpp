/*
 * These tests lay out short strings with one font and check the resulting glyphs: their screen
 * order, their shapes, their font, where lines break and where the caret stands. The helpers of
 * the fixture reduce a laid-out line to something easy to compare, either the characters from left
 * to right or the glyph indices. Nothing is drawn, and the tests share no changing state.
 */
#include <algorithm>

#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TextTest : public EngineTest {
protected:
    // Returns a copy of the first line, so it outlives the block it came from. at(0) throws if the
    // layout yields no line.
    TextLine Line(std::string_view text) const { return *LayOutText(text, m_Font).lines.at(0); }

    /// The characters as they stand on the screen, from left to right.
    std::u32string Seen(std::string_view text) const {
        const TextLine line = Line(text);
        std::u32string seen;
        for (const Glyph& glyph : line.glyphs) seen += line.text[glyph.character];
        // Drops U+2000 to U+206F, the range of joiners and direction marks, which take part in the
        // layout but are not seen.
        std::erase_if(seen, [](char32_t c) { return c >= 0x2000 && c < 0x2070; });
        return seen;
    }

    std::vector<std::uint32_t> Shapes(std::string_view text) const {
        std::vector<std::uint32_t> shapes;
        for (const Glyph& glyph : Line(text).glyphs) shapes.push_back(glyph.index);
        return shapes;
    }

    const Font& m_Font = Font::Named("Lalezar");
};

std::u32string Reversed(std::u32string text) {
    std::ranges::reverse(text);
    return text;
}

TEST_F(TextTest, PersianRunsRightToLeftWithLatinAndDigitsForwardsInside) {
    EXPECT_EQ(Seen("برد 12 goal مرد"), Reversed(U"مرد") + U" goal 12 " + Reversed(U"برد"));
    EXPECT_EQ(Seen("2 : 0"), U"2 : 0");
    EXPECT_EQ(Seen(ShapeRightToLeft("Sara K.")), U"Sara K.");
    EXPECT_EQ(ShapeRightToLeft(ShapeRightToLeft("Ali برد")), ShapeRightToLeft("Ali برد"));
    EXPECT_EQ(Seen(ShapeRightToLeft("Ali برد")), Reversed(U"برد") + U" Ali");
}

TEST_F(TextTest, LettersJoinExceptAcrossANonJoiner) {
    // The index of the unjoined form. Two joined letters take other forms, so it occurs 0 times;
    // with U+200C between them both stay unjoined, so 2 times.
    const auto alone = Shapes("ب").at(0);
    EXPECT_EQ(std::ranges::count(Shapes("بب"), alone), 0);
    EXPECT_EQ(std::ranges::count(Shapes("ب\u200cب"), alone), 2);
}

TEST_F(TextTest, ATextStoredInDisplayOrderIsDrawnAsItStandsInOneFont) {
    const std::string stored = InDisplayOrder("ﻪﻘﯿﻗﺩ 50 و ﺖﻋﺎﺳ 2");
    EXPECT_EQ(Seen(stored), U"ﻪﻘﯿﻗﺩ 50 و ﺖﻋﺎﺳ 2");
    for (const Glyph& glyph : Line(stored).glyphs) EXPECT_EQ(glyph.font, &m_Font);
}

TEST_F(TextTest, WrapsInReadingOrder) {
    // The extra 0.1 keeps rounding from breaking a line that fits exactly.
    const float width = Line("یک دو سه").width + 0.1f;
    const TextBlock block = LayOutText("یک دو سه چهار پنج", m_Font, width);
    ASSERT_EQ(block.lines.size(), 2);
    EXPECT_EQ(block.lines[0]->text, U"یک دو سه");
    EXPECT_EQ(block.lines[1]->text, U"چهار پنج");
}

TEST_F(TextTest, WrappingLeavesNoWordAloneOnTheLastLine) {
    // Five words fit, so filling the first line would leave one word over; three and three are
    // expected instead.
    const TextBlock block = LayOutText("win win win win win win", m_Font, Line("win win win win win").width + 0.1f);
    ASSERT_EQ(block.lines.size(), 2);
    EXPECT_EQ(block.lines[1]->text, U"win win win");
}

TEST_F(TextTest, TheCaretMovesWithTheDirectionOfEachRun) {
    const TextLine line = Line("برد ab");
    const auto caret = [&](std::size_t count) { return CaretPosition(line, m_Font, count); };
    EXPECT_FLOAT_EQ(caret(0), line.width);
    // Characters 0 to 2 are Persian, so the caret moves left over them; 4 and 5 are Latin, so it
    // moves right. The Latin run lies left of the Persian one, hence caret(6) < caret(3).
    EXPECT_LT(caret(3), caret(1));
    EXPECT_GT(caret(6), caret(5));
    EXPECT_LT(caret(6), caret(3));
}

TEST_F(TextTest, BrokenBytesAndUnknownCharactersAreCountedAndDoNoHarm) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aپ€😀")), "aپ€😀");
    // A lead byte with nothing after it becomes a single U+FFFD.
    EXPECT_EQ(DecodeUtf8("a\xd9"), U"a\ufffd");
    EXPECT_EQ(Line("علی \U000F0000").missingGlyphs, 1);
    EXPECT_GT(Line("\xff\x80\xf0\x9f").width, 0);
}

TEST_F(TextTest, PictographsComeFromTheirOwnFontAndLeaveTheWordsAroundThemAlone) {
    const TextLine line = Line("⚽ گل😀 👍🏽 👨\u200d👩\u200d👧");
    EXPECT_EQ(line.missingGlyphs, 0);
    std::u32string pictured;
    for (const Glyph& glyph : line.glyphs) {
        const char32_t c = line.text[glyph.character];
        if (glyph.font == &Font::Symbols()) pictured += c;
        if (c == U'گ') {
            EXPECT_EQ(glyph.font, &m_Font);
        }
    }
    // Glyphs come in screen order, so both sides are compared in code point order.
    std::ranges::sort(pictured);
    EXPECT_EQ(pictured, U"⚽👍👨😀") << "one picture for the family and one for the toned hand";
}

}  // namespace
}  // namespace engine
