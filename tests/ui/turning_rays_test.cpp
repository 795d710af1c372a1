#include <cmath>
#include <set>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"
#include "ui/kit/widget.h"

namespace pelmora {
namespace {

using engine::Bitmap;
using engine::DrawList;

using TurningRaysTest = engine::EngineTest;

/// How far the two differ in any colour, each averaged over the square of pixels `reach` round every pixel, beyond
/// `skipped` pixels from the middle. A picture drawn larger than its pixels shows their steps along a slanted edge,
/// which the average smooths away.
double MostAverageDifference(const Bitmap& one, const Bitmap& other, int reach, float skipped) {
    const int width = one.width, height = one.height;
    double most = 0;
    for (int channel = 0; channel < 3; ++channel) {
        // Sums of the differences above and to the left of each corner.
        std::vector<double> sums(static_cast<std::size_t>((width + 1) * (height + 1)), 0);
        const auto at = [&](int x, int y) -> double& { return sums[static_cast<std::size_t>(y * (width + 1) + x)]; };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto i = static_cast<std::size_t>((y * width + x) * 4 + channel);
                at(x + 1, y + 1) = one.pixels[i] - other.pixels[i] + at(x, y + 1) + at(x + 1, y) - at(x, y);
            }
        }
        for (int y = reach; y + reach < height; ++y) {
            for (int x = reach; x + reach < width; ++x) {
                if (glm::length(Vec2(x - width / 2, y - height / 2)) < skipped) continue;
                const double sum = at(x + reach + 1, y + reach + 1) - at(x - reach, y + reach + 1) -
                                   at(x + reach + 1, y - reach) + at(x - reach, y - reach);
                most = std::max(most, std::abs(sum) / ((2 * reach + 1) * (2 * reach + 1)));
            }
        }
    }
    return most;
}

/// All the light over the background, in levels.
double Light(const Bitmap& shown, const Bitmap& background) {
    double light = 0;
    for (std::size_t i = 0; i < shown.pixels.size(); ++i) light += shown.pixels[i] - background.pixels[i];
    return light;
}

// The rays were drawn from a picture of them 400 pixels across, which stays the measure of how they look.
TEST_F(TurningRaysTest, TheRaysLookAsTheirPictureDoesAtAnyTurnAndSizeAndBlendFewerPixels) {
    auto& canvas = Make<engine::Canvas>();
    Object& rays = Widget(canvas).Rays(400).Owner();
    auto& picture = canvas.Owner().AddChild("picture").Add<engine::Image>(engine::FindPicture("ui/rays"));
    picture.layout.overlay = true;
    const auto drawn = [](DrawList& list) {
        list.Reset(engine::ScreenSize());
        Shared<engine::CanvasSystem>().Draw(list);
        return Shared<engine::Renderer>().Capture(list, Color::Hex(0x203040));
    };
    rays.SetActive(false);
    picture.Owner().SetActive(false);
    DrawList empty;
    const Bitmap background = drawn(empty);

    // Their picture's own size, magnified as on the splash, and shrunk as on the free coin's button; upright, turned
    // by less than a ray's width, and halfway between two rays. At the strongest light that a screen gives them.
    for (const float side : {400.f, 1300.f, 210.f}) {
        for (const float turn : {0.f, 7.f, 15.f}) {
            for (Object* shown : {&rays, &picture.Owner()}) {
                auto& element = *shown->Get<Element>();
                element.layout.size = Vec2(side);
                element.color = kWhite.WithAlpha(0.8f);
                shown->rotation.z = turn;
            }
            DrawList shaded, whole;
            rays.SetActive(true);
            const Bitmap light = drawn(shaded);
            rays.SetActive(false);
            picture.Owner().SetActive(true);
            const Bitmap reference = drawn(whole);
            picture.Owner().SetActive(false);

            // Averaged over two of the picture's pixels. Within a few of them from the middle, where the rays meet, the
            // picture shows its pixels' steps most and the light alone is compared.
            const float pixels = std::max(1.f, side / 400);
            const int reach = std::max(2, static_cast<int>(std::lround(2 * pixels)));
            EXPECT_LE(MostAverageDifference(light, reference, reach, 6 * pixels), 7)
                << side << " units turned by " << turn;
            EXPECT_NEAR(Light(light, background) / Light(reference, background), 1, 0.02)
                << side << " units turned by " << turn;
            if (side <= 900) {
                EXPECT_LT(shaded.Area().blended, 0.6f * whole.Area().blended) << side << " units turned by " << turn;
            }
        }
    }
}

// What is drawn over the rays lies between two rays at some turns and on a ray at others. Had it joined a batch
// before the rays only while it lay between them, the batches round the rays would change as they turned, and what
// holds still there would never settle into one picture.
TEST_F(TurningRaysTest, WhatIsDrawnOverTheRaysIsBatchedAlikeAtEveryTurn) {
    auto& canvas = Make<engine::Canvas>();
    const Widget stage(canvas);
    stage.Title("common.continue", 40).Overlay().Owner().position = Vec3(0, -330, 0);
    Object& rays = stage.Rays(900).Owner();
    for (const float x : {-300.f, -150.f, 0.f, 150.f, 300.f}) {
        stage.Title("common.continue", 40).Overlay().Owner().position = Vec3(x, 300, 0);
    }
    std::set<std::vector<std::size_t>> batchings;
    for (int turn = 0; turn < 30; ++turn) {
        rays.rotation.z = static_cast<float>(turn);
        DrawList list;
        list.Reset(engine::ScreenSize());
        Shared<engine::CanvasSystem>().Draw(list);
        std::vector<std::size_t> quads;
        for (const auto& batch : list.Batches()) quads.push_back(batch.vertices.size());
        batchings.insert(quads);
    }
    EXPECT_EQ(batchings.size(), 1u);
}

}  // namespace
}  // namespace pelmora
