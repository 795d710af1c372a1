/*
 * Tests the distance and canvas helpers on plain numbers, then sends a captured picture through
 * PNG bytes and back.
 */
#include "data/helper.h"
#include "data/image_manager.h"
#include "data/invisible_at_start.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace pelmora {
namespace {

using Helpers = EngineTest;

TEST_F(Helpers, MeasureOnThePitchAndOnTheCanvasWithoutDepth) {
    EXPECT_FLOAT_EQ(Helper::HorizentalDistance({0, 0, 5}, {3, 4, -2}), 5);
    Shared<Display>().size = {3200, 1800};
    // The point lands three quarters along both canvas axes, 600 of 800 and 300 of 400, and its 99
    // must not matter.
    EXPECT_EQ(Helper::WorldToUIPosition({400, 225, 99}, Make<Camera>(), {800, 400}), Vec2(600, 300));
}

TEST_F(Helpers, ACaptureLeavesOutWhatIsInvisibleAndComesBackFromItsBytes) {
    auto& target = Make<RenderTarget>(Rect::Around(Vec2(0), Vec2(2, 1)), 40, 20);
    AddSprite(target.Owner(), "ui/white").color = Color::Hex(0xff0000);
    AddSprite(target.Owner(), "ui/white", 1).Owner().Add<InvisibleAtStart>();
    RunFrames(1);

    auto bytes = ImageManager::GetBytesFromTexture(target);
    const auto pixels = Bitmap::FromPng(bytes).value().pixels;
    EXPECT_EQ(std::vector(pixels.begin(), pixels.begin() + 4), (std::vector<std::uint8_t>{255, 0, 0, 255}));
    const Picture picture = ImageManager::GetSpriteFromBytes(bytes);
    ASSERT_TRUE(picture);
    // The bounds follow the pixels: 40 by 20 come back as 4 by 2, not as the target's 2 by 1.
    EXPECT_EQ(picture->bounds, Rect::Around(Vec2(0), {4, 2}));
    // Twenty bytes end inside the PNG header, which has to give an empty picture rather than
    // throw.
    bytes.resize(20);
    EXPECT_FALSE(ImageManager::GetSpriteFromBytes(bytes));
}

}  // namespace
}  // namespace pelmora
