#include "engine/render/render_target.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using RenderTest = EngineTest;

SpriteRenderer& AddSquare(Object& parent, Color color, int order, Vec3 position) {
    auto& sprite = AddSprite(parent, "ui/white", order, position);
    sprite.color = color;
    return sprite;
}

std::uint32_t PixelAt(const Bitmap& bitmap, int x, int y) {
    const auto* p = &bitmap.pixels[(y * bitmap.width + x) * 4];
    return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

TEST_F(RenderTest, ANearerGroupCoversAFartherOneWhateverItsPartsOrdersAndSurvivesPng) {
    auto& target = Make<RenderTarget>(Rect::Around(Vec2(0), Vec2(16)), 16, 16);
    Object& nearer = target.Owner().AddChild("nearer", {0, 4, -1});
    nearer.Add<DrawGroup>();
    AddSquare(nearer, Color::Hex(0xff0000), 1, Vec3(0));
    AddSquare(nearer, Color::Hex(0x00ff00), 0, Vec3(0));
    Object& farther = target.Owner().AddChild("farther", {0, 0, 1});
    farther.Add<DrawGroup>();
    AddSquare(farther, Color::Hex(0x0000ff), 9, Vec3(0));

    const auto bitmap = Bitmap::FromPng(target.Capture().ToPng());
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(PixelAt(*bitmap, 8, 6), 0xff0000ff);
    EXPECT_EQ(PixelAt(*bitmap, 8, 10), 0x0000ffff);
    EXPECT_EQ(PixelAt(*bitmap, 8, 14), 0);
}

TEST(DrawList, JoinsQuadsOfOneTextureOnlyWhenNothingLiesBetweenThem) {
    Texture plates, letters;
    DrawList list;
    list.Reset({1000, 1000});
    const auto add = [&](Texture& texture, Vec2 at) { list.Add(texture, {}, Rect::Around(at, Vec2(50)), {}, kWhite); };
    for (const float x : {100.f, 300.f, 500.f}) {
        add(plates, {x, 100});
        add(letters, {x, 100});
    }
    add(plates, {-500, 100});
    EXPECT_EQ(list.Batches().size(), 2);
    add(plates, {300, 100});
    EXPECT_EQ(list.Batches().size(), 3);
}

}  // namespace
}  // namespace engine
