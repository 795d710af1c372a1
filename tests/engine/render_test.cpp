/*
 * Draws small scenes and hand-made draw lists and checks the resulting pixels, batches and
 * textures. Much of it concerns shortcuts that must not be seen: joined batches, dropped quads,
 * layers kept as pictures, tapered shapes and smaller copies. Those tests draw the same content
 * with and without the shortcut and compare the captures. The rest follows textures through their
 * lives: their places on shared pages, patches that arrive late, reading ahead, loss by the driver
 * and release once off show.
 */
#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <numeric>
#include <vector>

#include <gmock/gmock.h>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/core/data_file.h"
#include "engine/render/picture_pages.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/settled_frame.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/still_layers.h"
#include "engine/render/texture.h"
#include "support/captured_log.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using RenderTest = EngineTest;

SpriteRenderer& AddSquare(Object& parent, Color color, int order, Vec3 position) {
    auto& sprite = AddSprite(parent, "ui/white", order, position);
    sprite.color = color;
    return sprite;
}

// Packs a pixel as 0xRRGGBBAA. The first byte is widened before its shift, since 255 << 24 does
// not fit a signed int. The place must lie inside the bitmap, as nothing checks it.
std::uint32_t PixelAt(const Bitmap& bitmap, int x, int y) {
    const auto* p = &bitmap.pixels[(y * bitmap.width + x) * 4];
    return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

TEST_F(RenderTest, ANearerGroupCoversAFartherOneWhateverItsPartsOrdersAndSurvivesPng) {
    auto& target = Make<RenderTarget>(Rect::Around(Vec2(0), Vec2(16)), 16, 16);
    // A smaller z is nearer. Within this group order 1 puts red over green, while the farther
    // group's order of 9 counts only among its own parts and must not lift the blue square above
    // it.
    Object& nearer = target.Owner().AddChild("nearer", {0, 4, -1});
    nearer.Add<DrawGroup>();
    AddSquare(nearer, Color::Hex(0xff0000), 1, Vec3(0));
    AddSquare(nearer, Color::Hex(0x00ff00), 0, Vec3(0));
    Object& farther = target.Owner().AddChild("farther", {0, 0, 1});
    farther.Add<DrawGroup>();
    AddSquare(farther, Color::Hex(0x0000ff), 9, Vec3(0));

    const auto bitmap = Bitmap::FromPng(target.Capture().ToPng());
    ASSERT_TRUE(bitmap);
    // Rows count from the top. Row 6 lies at y = 1.5, where both squares are and the nearer wins.
    // Row 10, at -2.5, has only the farther one, and row 14, at -6.5, has neither.
    EXPECT_EQ(PixelAt(*bitmap, 8, 6), 0xff0000ff);
    EXPECT_EQ(PixelAt(*bitmap, 8, 10), 0x0000ffff);
    EXPECT_EQ(PixelAt(*bitmap, 8, 14), 0);
}

TEST_F(RenderTest, ADrawListJoinsQuadsOfOneTextureOnlyWhenNothingLiesBetweenThem) {
    Texture plates, letters;
    DrawList list;
    list.Reset({1000, 1000});
    const auto add = [&](Texture& texture, Vec2 at) { list.Add(texture, {}, Rect::Around(at, Vec2(50)), {}, kWhite); };
    // The plate at 300 does not touch the letter at 100, so it can still join the first plate's
    // batch although a letter was added in between. Six quads thus make two batches.
    for (const float x : {100.f, 300.f, 500.f}) {
        add(plates, {x, 100});
        add(letters, {x, 100});
    }
    // Wholly out of view, so it adds nothing. The next plate lies over the letter at 300 and needs
    // a third batch, since joining the first would put it beneath that letter.
    add(plates, {-500, 100});
    EXPECT_EQ(list.Batches().size(), 2);
    add(plates, {300, 100});
    EXPECT_EQ(list.Batches().size(), 3);
}

TEST_F(RenderTest, OnlyASolidQuadOverTheWholePictureDropsWhatLiesUnderIt) {
    const Rect whole{Vec2(0), Vec2(1000)};
    // Lays a cover over a ground that fills the view and tells whether the ground is still the
    // first thing drawn. IsCovered must say the opposite each time.
    const auto keepsGround = [&](const char* cover, const Rect& area, const Affine& toScreen, float alpha) {
        Texture ground;
        DrawList list;
        list.Reset(whole.max);
        list.Add(ground, {}, whole, {}, kWhite);
        list.Add(*FindPicture(cover)->texture, {}, area, toScreen, kWhite.WithAlpha(alpha));
        EXPECT_TRUE(ground.wanted) << "it would have to be loaded again when the cover goes";
        EXPECT_NE(list.IsCovered(), list.Batches().front().texture == &ground);
        return list.Batches().front().texture == &ground;
    };
    EXPECT_FALSE(keepsGround("ui/white", whole, {}, 1));
    EXPECT_TRUE(keepsGround("ui/white", whole, {}, 0.99f));
    EXPECT_TRUE(keepsGround("ui/glow", whole, {}, 1));
    EXPECT_TRUE(keepsGround("ui/white", {Vec2(0), {1000, 999}}, {}, 1));
    // A square of side 1000 turned by 45 degrees reaches about 707 from the middle along the axes,
    // but the corners of the view stay bare, so the ground is needed.
    EXPECT_TRUE(keepsGround("ui/white", Rect::Around(Vec2(0), Vec2(1000)), Affine::Of(Vec2(500), 45), 1));
}

TEST_F(RenderTest, ADrawListCountsThePixelsInSightThatItBlendsAndThoseItPaintsSolid) {
    Texture& white = *FindPicture("ui/white")->texture;
    Texture& glow = *FindPicture("ui/glow")->texture;
    const Rect square = Rect::Around(Vec2(0), Vec2(100));
    struct Case {
        Texture& texture;
        Affine toScreen;
        float alpha, solid, blended;
    };
    // The view is 200 wide and the square 100. Centred on the left edge, half of it shows. Centred
    // at 35 and turned, its corner sticks out by 70.7 - 35 = 35.7, which cuts off a triangle of
    // 35.7 squared, or 1275, and leaves 8725.
    const Case cases[] = {
        {white, Affine::Of(Vec2(100)), 1, 10000, 0},     {white, Affine::Of(Vec2(100)), 0.5f, 0, 10000},
        {glow, Affine::Of(Vec2(100)), 1, 0, 10000},      {white, Affine::Of(Vec2(0, 100)), 1, 5000, 0},
        {white, Affine::Of(Vec2(100), 45), 1, 10000, 0}, {white, Affine::Of(Vec2(35, 100), 45), 1, 8725, 0},
    };
    for (const auto& [texture, toScreen, alpha, solid, blended] : cases) {
        DrawList list;
        list.Reset(Vec2(200));
        list.Add(texture, {}, square, toScreen, kWhite.WithAlpha(alpha));
        EXPECT_NEAR(list.Area().solid, solid, 1) << alpha;
        EXPECT_NEAR(list.Area().blended, blended, 1) << alpha;
    }
}

/// Grass over the whole view, with a square on it whose colour can change.
class StillGround {
public:
    Color squareColor = Color::Hex(0xff0000);
    bool leavesAGap = false;

    // Hands over the painting as a callback, so StillLayers can run it into the frame's list or
    // into the one for its own picture. Which of the two happened is read back with IsBaked.
    void Draw(DrawList& list, Vec2 viewAt) {
        m_Layers.Draw(list, Affine::Of(viewAt), [this](DrawList& into, const Affine& view) { Paint(into, view); });
    }
    void Paint(DrawList& list, const Affine& view) const {
        Texture& white = *FindPicture("ui/white")->texture;
        // In a view 160 wide a ground of 400 leaves no gap at the views used here, while one of
        // 100 leaves the sides bare.
        list.Add(white, {}, Rect::Around(Vec2(0), Vec2(leavesAGap ? 100 : 400)), view, Color::Hex(0x208030));
        list.Add(white, {}, Rect::Around(Vec2(5.5f), Vec2(20)), view, squareColor);
    }
    bool IsBaked(const DrawList& list) const {
        return list.Batches().size() == 1 && list.Batches().front().texture == m_Layers.Baked();
    }
    const Texture& Baked() const { return *m_Layers.Baked(); }

private:
    StillLayers m_Layers;
};

TEST_F(RenderTest, StillLayersAreDrawnOnceIntoAPictureThatMovesWithTheViewAndLooksAsTheyDo) {
    StillGround layers;
    DrawList list, live;
    const auto shown = [&](Vec2 at) {
        list.Reset({160, 90});
        layers.Draw(list, at);
        live.Reset({160, 90});
        // The picture is moved by whole pixels, so what it is compared with is drawn at the
        // rounded place: 60.4, 50.2 is checked against 60, 50.
        layers.Paint(live, Affine::Of(glm::round(at)));
        EXPECT_EQ(Shared<Renderer>().Capture(list, kClear).pixels, Shared<Renderer>().Capture(live, kClear).pixels)
            << at.x << ", " << at.y;
        return layers.IsBaked(list);
    };
    EXPECT_FALSE(shown({80, 45})) << "until they have held still for a frame";
    EXPECT_TRUE(shown({80, 45}));
    EXPECT_TRUE(shown({83, 41}));
    EXPECT_TRUE(shown({60.4f, 50.2f}));
    // The move from 60 to 150 outruns the margin kept around the picture. The layers are drawn
    // live for that frame, and the next one shows a new picture.
    EXPECT_FALSE(shown({150, 45})) << "beyond the picture's margin";
    EXPECT_TRUE(shown({150, 45}));

    layers.squareColor = Color::Hex(0x0000ff);
    EXPECT_FALSE(shown({150, 45})) << "a change is drawn at once";
    EXPECT_TRUE(shown({150, 45}));
}

TEST_F(RenderTest, AQuadThatMovedIsBatchedApartFromThoseThatHeldStill) {
    Texture& white = *FindPicture("ui/white")->texture;
    DrawList list;
    list.FollowMotion(true);
    const auto frame = [&](float x) {
        list.Reset({400, 100});
        // The three quads share a texture and never overlap, so only motion can split them. In the
        // third frame the middle one goes from 150 to 160 and gets a batch apart, while the outer
        // two still share one.
        for (const float at : {50.f, x, 250.f}) list.Add(white, {}, Rect::Around({at, 50}, Vec2(20)), {}, kWhite);
        return list.Batches().size();
    };
    EXPECT_EQ(frame(150), 1) << "the first frame has nothing to hold still beside";
    EXPECT_EQ(frame(150), 1);
    EXPECT_EQ(frame(160), 2);
    EXPECT_TRUE(list.Batches().back().moving);
    EXPECT_EQ(frame(160), 1);
}

TEST_F(RenderTest, QuadsThatHoldStillAfterOneThatCameOrWentAreNotTakenForMoving) {
    Texture& white = *FindPicture("ui/white")->texture;
    DrawList list;
    list.FollowMotion(true);
    // Counts the quads in batches marked as moving, compared with the list of the call before. The
    // first call below therefore only sets what the second is measured against.
    const auto moving = [&](std::vector<float> xs) {
        list.Reset({800, 100});
        for (const float at : xs) list.Add(white, {}, Rect::Around({at, 50}, Vec2(20)), {}, kWhite);
        std::size_t quads = 0;
        for (const auto& batch : list.Batches()) quads += batch.moving ? batch.vertices.size() / 4 : 0;
        return quads;
    };
    moving({50, 250, 350, 450});
    EXPECT_EQ(moving({50, 250, 350, 450}), 0);
    // The newcomer shifts the later quads by one place in the list. Compared by index alone, those
    // at 250, 350 and 450 would all seem to have moved.
    EXPECT_EQ(moving({50, 150, 250, 350, 450}), 1) << "a quad came";
    EXPECT_EQ(moving({50, 350, 450}), 0) << "two went";
    EXPECT_EQ(moving({50, 360, 450}), 1);
}

TEST_F(RenderTest, WhatAnimatesBeneathACoverIsBatchedWithWhatHoldsStill) {
    auto& rays = Make<Canvas>().Owner().AddChild("rays").Add<Image>();
    rays.picture = FindPicture("ui/white");
    rays.lively = true;
    auto& cover = Make<Canvas>().Owner().AddChild("cover").Add<Image>();
    cover.picture = FindPicture("ui/white");
    // At an alpha of 0.7 the rays still shine through, so the result turns on the covers flag set
    // below and not on the cover being solid.
    cover.color = Color::Hex(0x101830, 0.7f);
    cover.layout.size = Vec2(kFill);
    RunFrames(1);
    DrawList list;
    list.FollowMotion(true);
    const auto moving = [&] {
        // The first frame learns what the cover hides.
        for (int frame = 0; frame < 2; ++frame) {
            list.Reset(ScreenSize());
            Shared<CanvasSystem>().Draw(list);
        }
        return std::ranges::count_if(list.Batches(), &DrawList::Batch::moving);
    };
    EXPECT_EQ(moving(), 1) << "uncovered, the rays are animated";
    cover.covers = true;
    EXPECT_EQ(moving(), 0) << "covered, they rest for good";
}

/// Grass, a glow over it that holds still, a block that crosses it, and layers over all that hold still.
class LayeredFrame {
public:
    explicit LayeredFrame(bool followsMotion) { m_List.FollowMotion(followsMotion); }

    // Set by the caller between frames: a change of squareX keeps the block in motion, and a
    // change of topColor alters a layer that had held still.
    float squareX = 100;
    Color topColor = kWhite.WithAlpha(0.5f);

    // Builds the frame anew and returns the object's own list, which the next call overwrites. The
    // block parts the layers into two still runs, the grass and glow beneath it and the three
    // layers above.
    const DrawList& Compose() {
        Texture& white = *FindPicture("ui/white")->texture;
        Texture& glow = *FindPicture("ui/glow")->texture;
        m_List.Reset(kSize);
        m_List.Add(white, {}, {Vec2(0), kSize}, {}, Color::Hex(0x208030));
        m_List.Add(glow, {}, Rect::Around({60, 60}, Vec2(150)), {}, Color::Hex(0xffe080));
        // Large enough to be drawn without a texture, so that it never joins the glows' batches.
        m_List.Add(white, {}, Rect::Around({squareX, 60}, {80, 40}), {}, Color::Hex(0xff0000));
        m_List.Add(glow, {}, Rect::Around({140, 70}, Vec2(90)), {}, kWhite.WithAlpha(0.7f));
        m_List.Add(glow, {}, Rect::Around({150, 60}, Vec2(80)), {}, Color::Hex(0x4080ff, 0.8f));
        m_List.Add(white, {}, Rect::Around({150, 70}, Vec2(60, 30)), {}, topColor);
        return m_List;
    }

private:
    static constexpr Vec2 kSize{200, 120};
    DrawList m_List;
};

/// The largest difference of any channel of any pixel.
int MostDifference(const Bitmap& one, const Bitmap& other) {
    int most = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i)
        most = std::max(most, std::abs(one.pixels[i] - other.pixels[i]));
    return most;
}

TEST_F(RenderTest, ASettledFrameDrawsItsStillRunsFromPicturesAndLooksAsTheFrameDoes) {
    Renderer& renderer = Shared<Renderer>();
    // Draws once before the renderer is asked about premultiplied blending, on which the rest of
    // the test depends.
    renderer.Capture(LayeredFrame(false).Compose(), kClear);
    ASSERT_TRUE(renderer.CanBlendPremultiplied());
    for (const bool followsMotion : {true, false}) {
        LayeredFrame layers(followsMotion);
        SettledFrame settled;
        // Whether the frame was drawn in fewer pixels.
        const auto shown = [&] {
            const DrawList& frame = layers.Compose();
            const DrawList& drawn = settled.Apply(frame, true);
            // Blending in a picture of its own first rounds apart by a step at most.
            EXPECT_LE(MostDifference(renderer.Capture(drawn, kClear), renderer.Capture(frame, kClear)), 1);
            const auto pixels = [](const DrawList& list) { return list.Area().solid + list.Area().blended; };
            // Moves the block to and fro by 3 for the next frame. The list composed above is not
            // touched by it, so the areas compared below still belong to this frame.
            layers.squareX = layers.squareX == 100 ? 103 : 100;
            return settled.BakedRuns() > 0 && pixels(drawn) < pixels(frame);
        };
        constexpr int kSettling = SettledFrame::kFramesBeforeAPicture;
        for (int frame = 0; frame < kSettling; ++frame) EXPECT_FALSE(shown()) << "until the layers have held still";
        // One picture is made a frame: under the block, and over it.
        for (int frame = 0; frame < 2; ++frame) EXPECT_TRUE(shown()) << followsMotion;
        EXPECT_EQ(settled.BakedRuns(), 2) << followsMotion;
        // Changes a layer of the upper run, whose picture no longer fits. After the wait both runs
        // must come from pictures again.
        layers.topColor = Color::Hex(0x00ff00, 0.5f);
        // The frame after the change batches the changed quad anew.
        for (int frame = 0; frame < kSettling + 1; ++frame) shown();
        EXPECT_TRUE(shown() && settled.BakedRuns() == 2) << followsMotion;
    }
}

TEST_F(RenderTest, ASettledRunIsShownToTheLastPixelWhenItsEdgeLiesOnTheGridsEdge) {
    // A cell of the grid is 22.5 pixels wide here, so the pixel whose centre is on its edge is the cell's first.
    constexpr Vec2 kSize{1440, 64};
    Renderer& renderer = Shared<Renderer>();
    Texture& white = *FindPicture("ui/white")->texture;
    DrawList list;
    SettledFrame settled;
    for (int frame = 0; frame <= SettledFrame::kFramesBeforeAPicture; ++frame) {
        list.Reset(kSize);
        for (int layer = 0; layer < 3; ++layer) {
            // Its left edge is on pixel 22's centre, 22.5, so that column is painted. If the grid
            // gave the pixel to the cell before, the picture would lack the column and the
            // comparison would fail.
            list.Add(white, {}, {{22.5f, 0}, {60, kSize.y}}, {}, Color::Hex(0xff8000, 0.5f));
        }
        const DrawList& drawn = settled.Apply(list, true);
        // Nothing is compared until a run is drawn from a picture. The first such frame settles
        // the test, and running out of frames fails it.
        if (settled.BakedRuns() == 0) continue;
        EXPECT_LE(MostDifference(renderer.Capture(drawn, kClear), renderer.Capture(list, kClear)), 1);
        return;
    }
    FAIL() << "the layers were never drawn from a picture";
}

TEST_F(RenderTest, ASettledRunTakesInWhatLiesClearOfTheMotionAboveItAndKeepsItsPictureWhileThatMoves) {
    constexpr Vec2 kSize{400, 200};
    Renderer& renderer = Shared<Renderer>();
    Texture& white = *FindPicture("ui/white")->texture;
    Texture& glow = *FindPicture("ui/glow")->texture;
    Texture& lock = *FindPicture("icons/lock")->texture;
    DrawList list;
    list.FollowMotion(true);
    SettledFrame settled;
    float blockX = 100;
    // A plate of two layers, a block that moves over it, a glow over the block, and a lock beside the plate drawn
    // after all of them. Quads this large are drawn without a texture, so the block and the plate's shade never join.
    const auto compose = [&]() -> const DrawList& {
        list.Reset(kSize);
        list.Add(white, {}, Rect::Around({100, 100}, {180, 160}), {}, Color::Hex(0x203050, 0.8f));
        list.Add(glow, {}, Rect::Around({100, 100}, {180, 160}), {}, Color::Hex(0x4080ff));
        list.Add(white, {}, Rect::Around({blockX, 100}, {100, 100}), {}, Color::Hex(0xff0000));
        list.Add(glow, {}, Rect::Around({100, 100}, {40, 40}), {}, kWhite.WithAlpha(0.7f));
        list.Add(lock, {}, Rect::Around({320, 100}, {60, 60}), {}, kWhite);
        return list;
    };
    const Texture* picture = nullptr;
    // The block swings between 100 and 103 in every frame, so it never settles, while all the rest
    // holds still.
    for (int frame = 0; frame < 60; ++frame, blockX = blockX == 100 ? 103 : 100) {
        const DrawList& whole = compose();
        const DrawList& drawn = settled.Apply(whole, true);
        ASSERT_LE(MostDifference(renderer.Capture(drawn, kClear), renderer.Capture(whole, kClear)), 1) << frame;
        if (settled.BakedRuns() == 0) continue;
        // The picture, the block, and the glow over it: the lock is in the plate's picture.
        ASSERT_EQ(settled.BakedRuns(), 1);
        const auto batches = drawn.Batches();
        const auto quads = [](const DrawList::Batch& batch) { return batch.vertices.size() / 4; };
        // Beyond the first batch only the block and its glow may be left. The lock spans 290 to
        // 350 and the block never passes 153, so the lock can go beneath the motion although it
        // was added last.
        ASSERT_EQ(std::transform_reduce(batches.begin() + 1, batches.end(), std::size_t{0}, std::plus{}, quads), 2u)
            << frame;
        const DrawList::Batch& baked = batches.front();
        EXPECT_EQ(quads(baked), 2u) << "the plate and the lock, each in one quad";
        if (!picture) picture = baked.texture;
        // The same texture over all the frames shows that the picture is kept. Making it anew
        // whenever the block moves would cost more than it saves.
        EXPECT_EQ(baked.texture, picture) << "drawn anew at frame " << frame;
    }
    EXPECT_NE(picture, nullptr) << "the plate was never drawn from a picture";
}

TEST_F(RenderTest, APictureClearOutsideATrapezoidIsDrawnOnlyInsideItAndLooksTheSame) {
    auto& image = Make<Canvas>().Owner().AddChild("beam").Add<Image>();
    // Turned, so that the slanted sides of the trapezoid cross the pixel grid at angles of their
    // own.
    image.Owner().rotation.z = 20;
    const auto drawn = [&](DrawList& list) {
        list.Reset(ScreenSize());
        Shared<CanvasSystem>().Draw(list);
        // Over a colour, since the faint edges of a clear picture divided by their alpha magnify a step of rounding.
        return Shared<Renderer>().Capture(list, Color::Hex(0x203040));
    };
    // Every picture that is drawn so, since a trapezoid that cuts into one clips its edges; at its own size, as small
    // as it is drawn without its smaller copy, and from that copy, which blurs further, also where only its height
    // is squeezed that far.
    float leastShare = 1;
    // The second scale lies just above the limit for the smaller copy. The last squeezes only the
    // height, which must be enough to bring in that copy.
    for (const Vec2 scale : {Vec2(1), Vec2(Texture::kLeastShareOfFirstLevel + 0.01f), Vec2(0.3f), Vec2(1, 0.3f)}) {
        image.Owner().scale = Vec3(scale, 1);
        for (const auto& [name, entry] : DataNode::LoadAsset("pictures.json").Fields()) {
            if (!entry.Has("taper")) continue;
            image.picture = FindPicture(name);
            DrawList tapered, whole;
            const Bitmap shape = drawn(tapered);
            // A copy of the picture with the taper set to 1, which makes it a full rectangle,
            // while the texture is shared with the original.
            auto rectangle = std::make_shared<PictureData>(*image.picture);
            rectangle->taper = Vec2(1);
            image.picture = rectangle;
            // The call in here also fills the list `whole`, whose area the next line reads, so the
            // two must stay in this order.
            EXPECT_LE(MostDifference(shape, drawn(whole)), 1) << name << " at " << scale.x << " by " << scale.y;
            if (scale == Vec2(1)) leastShare = std::min(leastShare, tapered.Area().blended / whole.Area().blended);
        }
    }
    EXPECT_LT(leastShare, 0.7f) << "a picture that narrows towards its top is drawn in less of its rectangle";
}

TEST_F(RenderTest, APictureIsSampledFromItsSmallerCopyOnlyWhereItIsDrawnSmallAndLooksAsItDoesAlone) {
    const Picture picture = FindPicture("icons/lock");
    ASSERT_TRUE(picture->texture->mipmapped);
    // The picture's own size in texels, as its uv covers only a part of the texture. Dividing by
    // its bounds in add() turns a scale of 1 into one texel a pixel.
    const Vec2 texels = picture->uv.Size() * Vec2(picture->texture->width, picture->texture->height);
    // Drawn so that a texel spans `scale` pixels across and `scale * squash` down, turned by `degrees`.
    const auto add = [&](DrawList& list, Vec2 at, float scale, float degrees = 0, float squash = 1) {
        const Vec2 size = scale * texels / picture->bounds.Size();
        list.Add(*picture, Affine::Of(at, degrees, size * Vec2(1, squash)));
    };
    // The smaller copy is expected at half size, and at full width with the height at 0.4. It is
    // not expected at 0.6 turned by 30 degrees, nor just above the limit.
    const struct {
        float scale, degrees, squash;
        bool small;
    } cases[] = {{1, 0, 1, false},   {Texture::kLeastShareOfFirstLevel + 0.01f, 0, 1, false},
                 {0.5f, 0, 1, true}, {0.6f, 30, 1, false},
                 {1, 0, 0.4f, true}, {2, 45, 1, false}};
    for (const auto& [scale, degrees, squash, small] : cases) {
        DrawList list;
        list.Reset({400, 400});
        add(list, {200, 200}, scale, degrees, squash);
        EXPECT_EQ(list.Batches().front().shrunk, small) << scale << " turned " << degrees << " squashed " << squash;
    }

    // Large, small and large again in one frame, and in the next small first: each as it looks alone.
    const std::array<std::pair<Vec2, float>, 3> drawn{{{{100, 100}, 1}, {{250, 100}, 0.3f}, {{400, 100}, 1}}};
    Renderer& renderer = Shared<Renderer>();
    // The small one first, as the picture's first drawing leaves nothing to undo.
    std::array<Bitmap, drawn.size()> alone;
    for (const std::size_t i : {1, 0, 2}) {
        DrawList list;
        list.Reset({500, 200});
        add(list, drawn[i].first, drawn[i].second);
        alone[i] = renderer.Capture(list, Color::Hex(0x203040));
    }
    for (const bool smallFirst : {false, true}) {
        DrawList list;
        list.Reset({500, 200});
        for (std::size_t i = smallFirst ? 1 : 0; i < drawn.size(); ++i) {
            add(list, drawn[i].first, drawn[i].second);
            list.Seal();
        }
        const Bitmap together = renderer.Capture(list, Color::Hex(0x203040));
        for (std::size_t i = smallFirst ? 1 : 0; i < drawn.size(); ++i) {
            // Compares a strip 140 wide around each picture. The centres are 150 apart, so the
            // strips run from 30, 180 and 330 and never take in a neighbour.
            const int left = static_cast<int>(drawn[i].first.x) - 70;
            for (int y = 0; y < together.height; ++y) {
                const auto row = [&](const Bitmap& bitmap) {
                    const auto* start = &bitmap.pixels[(y * bitmap.width + left) * 4];
                    return std::vector<std::uint8_t>(start, start + 140 * 4);
                };
                ASSERT_EQ(row(together), row(alone[i])) << "picture " << i << " row " << y;
            }
        }
    }
}

TEST_F(RenderTest, APictureDrawnFromAListIsDrawnAgainWhenTheGraphicsDriverLosesIt) {
    StillGround layers;
    DrawList list;
    // The first frame draws the layers live and the second from their picture, which is the one to
    // be lost.
    for (int frame = 0; frame < 2; ++frame) {
        list.Reset({160, 90});
        layers.Draw(list, {80, 45});
    }
    Renderer& renderer = Shared<Renderer>();
    const auto shown = renderer.Capture(list, kClear).pixels;
    ASSERT_TRUE(layers.IsBaked(list) && Renderer::IsResident(layers.Baked()));
    renderer.LoseDrawnTextures();
    EXPECT_FALSE(Renderer::IsResident(layers.Baked()));
    // Captures the same list again, without drawing the layers anew: the renderer has to restore
    // the picture by itself and give exactly the same pixels.
    EXPECT_EQ(renderer.Capture(list, kClear).pixels, shown);
}

TEST_F(RenderTest, StillLayersThatLeaveAGapAreDrawnAsTheyAre) {
    StillGround layers;
    layers.leavesAGap = true;
    DrawList list;
    for (int frame = 0; frame < 3; ++frame) {
        list.Reset({160, 90});
        layers.Draw(list, {80, 45});
        // Ground and square stay apart in every frame. A picture with bare sides would not be
        // solid, so the layers are never swapped for one.
        EXPECT_EQ(list.Batches().size(), 2);
    }
}

TEST_F(RenderTest, AStadiumMakesWayForTheNextEvenIfItWasShownForOneFrameOnly) {
    Renderer& renderer = Shared<Renderer>();
    DrawList list;
    // Each stadium is presented for one frame and must have pushed out the one before by its own,
    // so the count stays at 1. The desert comes twice to show that a repeat neither adds to it nor
    // drops it.
    for (const char* stadium : {"stadiums/arena", "stadiums/forest", "stadiums/desert", "stadiums/desert"}) {
        list.Reset({160, 90});
        list.Add(*FindPicture(stadium), Affine::Of(Vec2(80, 45), 0, Vec2(0.05f)));
        renderer.Present(list, kClear);
        EXPECT_EQ(renderer.TransientTextures(), 1) << stadium;
    }
    list.Reset({160, 90});
    for (int frame = 0; frame < 3; ++frame) renderer.Present(list, kClear);
    EXPECT_EQ(renderer.TransientTextures(), 0);
}

TEST_F(RenderTest, PicturesOnShowKeepTheirOwnPlacesWhileOthersComeAndGo) {
    constexpr int kPictures = 400;
    std::vector<std::shared_ptr<Texture>> pictures;
    for (int i = 0; i < kPictures; ++i) {
        pictures.push_back(std::make_shared<Texture>());
        // Spreads the sizes from 12 to 488 in steps of 4. Picture 1, for instance, is 12 + 37 * 4
        // = 160 wide and 12 + 53 * 4 = 224 high.
        pictures.back()->width = 12 + i * 37 % 120 * 4;
        pictures.back()->height = 12 + i * 53 % 120 * 4;
    }
    const auto areaOf = [](const Texture& picture) {
        const Vec2 corner(picture.place.corner);
        return Rect{corner, corner + Vec2(picture.width, picture.height)};
    };
    PicturePages pages;
    const auto show = [&](int first, int count) {
        pages.NextList();
        const auto shown = std::span(pictures).subspan(first, count);
        // All places are asked for before any is checked, since giving one picture a place could
        // disturb another of the same list.
        for (const auto& picture : shown) pages.PlaceOf(*picture);
        for (const auto& picture : shown) {
            const Texture* page = picture->place.page;
            ASSERT_TRUE(page && glm::all(glm::lessThanEqual(areaOf(*picture).max, Vec2(page->width, page->height))));
            // The count includes the picture itself, so exactly 1 means that no other one shown
            // overlaps it on its page.
            ASSERT_EQ(std::ranges::count_if(shown,
                                            [&](const auto& other) {
                                                return other->place.page == page &&
                                                       !areaOf(*other).Intersection(areaOf(*picture)).Empty();
                                            }),
                      1);
        }
    };

    show(0, 1);
    const Texture* mainPage = pictures[0]->place.page;
    show(0, 150);  // more than a page holds
    // Slides a window of ten pictures over the rest, so that places are given up and taken again
    // many times.
    for (int first = 150; first < kPictures - 10; ++first) show(first, 10);
    // Once few pictures are shown, each either has no place or is on the first page. The further
    // pages that 150 at once had needed are out of use.
    for (const auto& picture : pictures) EXPECT_TRUE(!picture->place.page || picture->place.page == mainPage);
}

TEST_F(RenderTest, AFullPageKeepsThePlacesOfWhatIsDrawnAfterAPictureThatChangesFromFrameToFrame) {
    // Sixteen of these fill the first page. The one drawn first changes from frame to frame, as an animation's
    // would: the others, drawn after it, are not sent away and read in again at every change.
    constexpr int kSide = 512, kFull = 16, kSecondOfFrames = 60;
    std::vector<std::shared_ptr<Texture>> pictures;
    for (int i = 0; i < kFull + 2; ++i) {
        pictures.push_back(std::make_shared<Texture>());
        pictures.back()->width = pictures.back()->height = kSide;
    }
    PicturePages pages;
    // Each run goes from its first index up to, but not including, its second, and the order of
    // the runs is the order of drawing.
    const auto show = [&](std::initializer_list<std::pair<int, int>> runs) {
        pages.NextList();
        for (const auto& [first, end] : runs) {
            for (int i = first; i < end; ++i) pages.PlaceOf(*pictures[i]);
        }
    };
    show({{0, kFull}});
    Texture& firstPage = *pictures[0]->place.page;
    // As the renderer does once it has copied them in.
    firstPage.arrivals.clear();
    // Picture 16 or 17 is drawn first in turn, then 1 to 15: sixteen again, just what the page
    // holds. Picture 0 is no longer shown, so room can be made without sending away any that are.
    for (int frame = 0; frame < kSecondOfFrames; ++frame)
        show({{kFull + frame % 2, kFull + frame % 2 + 1}, {1, kFull}});
    for (int i = 1; i < kFull; ++i) {
        EXPECT_EQ(pictures[i]->place.page, &firstPage) << i;
        // An entry among the arrivals would mean that the picture was copied in again, even if it
        // ended up on the same page.
        EXPECT_THAT(firstPage.arrivals, testing::Not(testing::Contains(pictures[i].get()))) << i;
    }
}

TEST_F(RenderTest, AGlyphPageShowsItsCoverageInTheColourItIsDrawnWithAndIsClearElsewhere) {
    constexpr int kSide = 64, kGlyph = 8;
    const auto glyph = [](std::uint8_t alpha) {
        Bitmap bitmap = Bitmap::Blank(kGlyph, kGlyph);
        // Sets every fourth byte, the alpha, to the coverage and leaves the colour white, so the
        // tint given at drawing decides what is seen.
        for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = i % 4 == 3 ? alpha : 255;
        return bitmap;
    };
    const auto page = std::make_shared<Texture>();
    page->width = page->height = kSide;
    page->coverage = true;
    page->patches.push_back({0, 0, glyph(255)});
    const auto draw = [&](int left) {
        DrawList list;
        list.Reset(Vec2(kGlyph));
        // Turns a pixel column of the page into a texture coordinate: column 16 of 64 is 0.25. The
        // cell is drawn at its own size, one texel a pixel.
        const Vec2 corner(static_cast<float>(left) / kSide, 0);
        list.Add(*page, {corner, corner + Vec2(kGlyph) / float{kSide}}, {Vec2(0), Vec2(kGlyph)}, Affine{},
                 Color::Hex(0xff0000));
        return Shared<Renderer>().Capture(list, kClear);
    };

    EXPECT_EQ(PixelAt(draw(0), 4, 4), 0xff0000ff);
    EXPECT_EQ(PixelAt(draw(kGlyph * 2), 4, 4), 0u);
    page->patches.push_back({kGlyph * 2, 0, glyph(128)});  // arrives after the page was made
    const std::uint32_t faint = PixelAt(draw(kGlyph * 2), 4, 4);
    // The colour must be full red with the coverage in the alpha alone. Multiplying it in twice
    // would darken the red to about half.
    EXPECT_EQ(faint >> 8, 0xff0000u);
    EXPECT_NEAR(static_cast<int>(faint & 255), 128, 2);
}

TEST_F(RenderTest, ASixteenBitPictureShowsTheColoursItWasBakedInAcrossItsWholeSize) {
    constexpr int kWidth = 96, kHeight = 40;
    // Colours that five and six bits a channel hold exactly, as the baker leaves them: left half, right half.
    constexpr std::array<std::uint32_t, 2> kColours{0xf78200ff, 0x0841ffff};
    Bitmap bitmap = Bitmap::Blank(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t colour = kColours[x >= kWidth / 2];
            for (int channel = 0; channel < 4; ++channel) {
                bitmap.pixels[(y * kWidth + x) * 4 + channel] = colour >> (24 - channel * 8) & 255;
            }
        }
    }
    const auto picture = std::make_shared<Texture>();
    picture->width = kWidth;
    picture->height = kHeight;
    picture->opaque = picture->rgb565 = true;
    picture->patches.push_back({0, 0, std::move(bitmap)});

    DrawList list;
    list.Reset(Vec2(kWidth, kHeight));
    list.Add(*picture, {Vec2(0), Vec2(1)}, {Vec2(0), Vec2(kWidth, kHeight)}, Affine{}, Color::Hex(0xffffff));
    const Bitmap shown = Shared<Renderer>().Capture(list, kClear);
    EXPECT_EQ(PixelAt(shown, 4, 4), kColours[0]);
    // The two samples lie near opposite corners, so a wrong row length or a picture filled only in
    // part would show in the second.
    EXPECT_EQ(PixelAt(shown, kWidth - 4, kHeight - 4), kColours[1]);
}

TEST_F(RenderTest, APictureReadAheadIsDrawnAsItsFilesAndADamagedOneIsNamedWithItsCause) {
    const pelmora::test::TemporaryFolder folder;
    const std::string damaged = folder.Path() + "/damaged.png";
    std::ofstream(damaged) << "\x89PNG but not one";
    const Picture logo = FindPicture("brand/logo");
    // Gives the copy a texture object of its own, so what the renderer has loaded for the logo
    // cannot stand in for reading these files.
    const auto copyOf = [&](std::vector<std::string> files) {
        auto texture = std::make_shared<Texture>(*logo->texture);
        texture->files = std::move(files);
        return std::make_shared<PictureData>(PictureData{"", texture, logo->uv, logo->bounds, {}, false});
    };
    const auto capture = [](const PictureData& picture) {
        DrawList list;
        list.Reset(Vec2(256, 128));
        list.Add(picture, Affine::Of(Vec2(128, 64)));
        return Shared<Renderer>().Capture(list, kClear);
    };
    const Picture ahead = copyOf(logo->texture->files), broken = copyOf({damaged});
    const Bitmap loaded = capture(*logo);
    Shared<Renderer>().ReadAhead(ahead);
    EXPECT_EQ(capture(*ahead).pixels, loaded.pixels);

    const pelmora::test::CapturedLog log;
    Shared<Renderer>().ReadAhead(broken);
    // A picture that cannot be read draws nothing and does not stop the frame. The log is captured
    // from just before the read, so the message may come from either step.
    EXPECT_EQ(capture(*broken).pixels, Bitmap::Blank(256, 128).pixels);
    EXPECT_THAT(log.Text(), testing::MatchesRegex("Cannot load the picture .*damaged.png: ..+\n"));
}

TEST_F(RenderTest, APictureOffShowLeavesMemoryAfterTwoSecondsWhateverTheFrameRate) {
    const Picture logo = FindPicture("brand/logo");
    // A picture on a shared page would stay resident along with its neighbours, so the test needs
    // one with a texture of its own.
    ASSERT_FALSE(logo->texture->sharesPage);
    const auto present = [](const PictureData* picture) {
        DrawList list;
        list.Reset(Vec2(64));
        if (picture) list.Add(*picture, Affine::Of(Vec2(32)));
        Shared<Renderer>().Present(list, kClear);
    };
    struct Case {
        float framesPerSecond, seconds;
        bool kept;
    };
    // At 240 frames a second, 1.5 s are 360 frames and the picture stays. At 12, 2.5 s are only 30
    // frames and it goes. A limit counted in frames could not meet both.
    for (const auto& [framesPerSecond, seconds, kept] :
         {Case{240, 1.5f, true}, Case{240, 2.5f, false}, Case{12, 1.5f, true}, Case{12, 2.5f, false}}) {
        present(logo.get());
        ASSERT_TRUE(Renderer::IsResident(*logo->texture));
        for (int frame = 0; frame < std::lround(seconds * framesPerSecond); ++frame) {
            Shared<Scene>().Tick(1 / framesPerSecond);
            present(nullptr);
        }
        EXPECT_EQ(Renderer::IsResident(*logo->texture), kept) << framesPerSecond << " frames a second, " << seconds;
        // Three more seconds without the picture, longer than the limit, so each case starts with
        // it out of memory.
        for (int frame = 0; frame < std::lround(3 * framesPerSecond); ++frame) {
            Shared<Scene>().Tick(1 / framesPerSecond);
            present(nullptr);
        }
    }
}

}  // namespace
}  // namespace engine
