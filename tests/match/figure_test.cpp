/*
 * Builds footballers' figures without a match and checks how they are dressed and how their
 * animations move them. Figures are created from an outfit under the scene root; the tests then
 * set animator values, let time run and read renderers and transforms. No real ball takes part:
 * its place is worked out from the figure's ball point and a fixed radius.
 */
#include <algorithm>

#include "data/contents.h"
#include "engine/render/texture.h"
#include "match/figure/outfit.h"
#include "support/engine_test.h"

namespace pelmora {
namespace {

constexpr float kBallRadius = 19;

class FigureTest : public EngineTest {
protected:
    FigureTest() { Shared<Templates>().Add("PlayerBody", BuildPlayerBody); }

    /// Holding the ball, as the match sets a footballer up.
    static PlayerBody& Holder(bool keeper, float pace = 0) {
        PlayerBody& body = CreateFigure({.slot = keeper ? 0 : 1}, SceneRoot());
        body.m_Animator->SetBool("is-goalkeeper", keeper);
        body.m_Animator->SetBool("hold-ball", true);
        body.m_Animator->SetFloat("run-blend", pace);
        // Gives the animator time to settle into the carrying pose before anything is measured.
        RunSeconds(0.5f);
        return body;
    }

    /// How far a point of the part is from the ball's surface; below 0 it is inside.
    static float GapToBall(const PlayerBody& body, const SpriteRenderer& part, Vec2 point) {
        // The ball point is where the ball touches down, so the centre lies one radius above it.
        const Vec2 centre = Vec2(body.m_BallPoint->WorldPosition()) + Vec2(0, kBallRadius);
        // The point is given in the part's own coordinates and therefore moves and turns with the
        // animation. A point 21 from the centre has a gap of 2, the centre itself one of -19.
        return glm::distance(part.Owner().WorldTransform()(point), centre) - kBallRadius;
    }

    int FirstAccessory(AccessoryType type) const {
        const auto& all = m_Contents.m_Accessories;
        // The search skips entry 0, but the result is counted from it and so indexes the whole
        // list. If the type were absent, the result would be the list's size, which is no valid
        // index.
        return static_cast<int>(std::ranges::find(all.begin() + 1, all.end(), type, &item::Accessory::m_Type) -
                                all.begin());
    }

    const Contents& m_Contents = Shared<Contents>();
};

TEST_F(FigureTest, AFieldPlayerWearsTheSidesKitAndTheKeeperTheFirstKeeperKit) {
    // Eight parts share five pictures: parts 0 and 1 both use picture 0, parts 4 and 6 use picture
    // 3, and parts 5 and 7 use picture 4.
    const int pictureOfPart[] = {0, 0, 1, 2, 3, 4, 3, 4};
    for (const int slot : {0, 1, 2}) {
        const PlayerBody& body = CreateFigure({.kit = 5, .footballer = 8, .slot = slot}, SceneRoot());
        // Slot 0 is the keeper, who gets the first keeper kit although the outfit asks for kit 5.
        const item::Kit& kit = slot == 0 ? m_Contents.m_GKKits[0] : m_Contents.m_Kits[5];
        for (std::size_t part = 0; part < body.m_KitParts.size(); ++part) {
            EXPECT_EQ(body.m_KitParts[part]->picture, kit.m_KitPartSprites[pictureOfPart[part]]) << part;
        }
        EXPECT_EQ(body.m_HeadSprite->picture, m_Contents.m_Players[8].m_HeadSprite);
        for (const auto& skin : body.m_SkinParts) EXPECT_EQ(skin->color, m_Contents.m_Players[8].m_SkinColor);
    }
}

TEST_F(FigureTest, WithoutAccessoriesThePlainBootsAndGlovesStayAndTheBandsAreHidden) {
    // An outfit left at its defaults describes a keeper, which is why gloves are expected here.
    const PlayerBody& keeper = CreateFigure({}, SceneRoot());
    for (const int side : {0, 1}) {
        EXPECT_TRUE(keeper.m_Shoes[side]->picture && keeper.m_Shoes[side]->IsRunning());
        EXPECT_TRUE(keeper.m_Gloves[side]->picture && keeper.m_Gloves[side]->IsRunning());
        EXPECT_FALSE(keeper.m_Arms[side]->IsRunning());
        EXPECT_FALSE(keeper.m_Wrests[side]->IsRunning());
    }
}

TEST_F(FigureTest, AccessoriesShowOnBothSidesAndGlovesOnlyOnTheKeeper) {
    Outfit outfit{.glove = FirstAccessory(AccessoryType::glove),
                  .shoe = FirstAccessory(AccessoryType::shoe),
                  .arm = FirstAccessory(AccessoryType::arm),
                  .wrist = FirstAccessory(AccessoryType::wrist)};
    const PlayerBody& keeper = CreateFigure(outfit, SceneRoot());
    outfit.slot = 2;
    const PlayerBody& striker = CreateFigure(outfit, SceneRoot());

    const auto shows = [&](const PlayerBody::Renderer& renderer, int accessory, int picture = 0) {
        return renderer->IsRunning() && renderer->picture == m_Contents.m_Accessories[accessory].m_Sprites[picture];
    };
    for (const int side : {0, 1}) {
        // Gloves have a picture for each hand, in the opposite order to the sides: side 0 shows
        // picture 1 and side 1 picture 0. The other accessories show their first picture on both
        // sides.
        EXPECT_TRUE(shows(keeper.m_Gloves[side], outfit.glove, 1 - side));
        // The striker's outfit names the same glove, so it is his slot that hides it.
        EXPECT_FALSE(striker.m_Gloves[side]->IsRunning());
        EXPECT_TRUE(shows(striker.m_Shoes[side], outfit.shoe));
        EXPECT_TRUE(shows(striker.m_Arms[side], outfit.arm));
        EXPECT_TRUE(shows(striker.m_Wrests[side], outfit.wrist));
    }
}

TEST_F(FigureTest, TheBootMeetsTheBallAtEachKickMomentAndNotBefore) {
    constexpr Vec2 kInstep{12, 0};
    const struct {
        const char* trigger;
        bool keeper;
        float moment;
    } kicks[] = {{"shoot", false, 0.5f},
                 {"pass", false, 0.2f},
                 {"pass", true, 0.2f},
                 {"power-shoot", false, 0.5f},
                 {"flip-shoot", false, 0.9f}};

    for (const auto& kick : kicks) {
        SCOPED_TRACE(kick.trigger);
        // A new figure for each kick, so none starts from the end of the one before.
        const PlayerBody& body = Holder(kick.keeper, 1.6f);
        body.m_Animator->SetTrigger(kick.trigger);
        RunSeconds(kick.moment - 0.1f);
        // A tenth of a second before the moment the boot must still be well away. For a moment of
        // 0.5 the gap is read at 0.4 and again at 0.5.
        EXPECT_GT(GapToBall(body, *body.m_Shoes[1], kInstep), 20);
        RunSeconds(0.1f);
        EXPECT_NEAR(GapToBall(body, *body.m_Shoes[1], kInstep), 0, 4);
    }
}

TEST_F(FigureTest, TheBallIsCarriedOnTheGroundButHeldInTheKeepersGloves) {
    for (const float pace : {0.f, 0.3f, 0.8f, 1.6f}) {
        const PlayerBody &striker = Holder(false, pace), &keeper = Holder(true, pace);
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            ASSERT_NEAR(striker.m_BallPoint->position.y, 2, 2) << pace;
            // Only an upper limit: a glove may overlap the ball, which gives a negative gap.
            for (const auto& glove : keeper.m_Gloves) ASSERT_LT(GapToBall(keeper, *glove, {0, -6}), 4) << pace;
        }
    }
}

TEST_F(FigureTest, EveryActionEndsByItselfAndEveryMoodAndPoseLasts) {
    Animator& animator = *Holder(false).m_Animator;
    for (const char* action :
         {"shoot", "pass", "flip-shoot", "power-shoot", "drible-1", "drible-2", "tackle", "save-up", "save-down"}) {
        animator.SetTrigger(action);
        RunSeconds(0.5f);
        // Still busy after 0.5 seconds and back to carrying after 1.5, so each action lasts
        // somewhere between the two. One animator serves the whole list, so every action starts
        // from the carrying clip.
        EXPECT_NE(animator.CurrentClip(), "carry-idle") << action;
        RunSeconds(1);
        EXPECT_EQ(animator.CurrentClip(), "carry-idle") << action;
    }
    for (const char* lasting : {"celebrate", "sad", "pose-1", "pose-2", "pose-3"}) {
        // These clips do not end, so each trigger also has to replace the lasting clip before it.
        animator.SetTrigger(lasting);
        RunSeconds(10);
        EXPECT_EQ(animator.CurrentClip(), lasting);
    }
}

TEST_F(FigureTest, EveryHeadKitAndAccessoryFitsOnASharedPageSoAllFiguresAreOneDrawCall) {
    EXPECT_TRUE(FindPicture("figure/shadow")->texture->sharesPage);
    for (const auto& player : m_Contents.m_Players)
        EXPECT_TRUE(player.m_HeadSprite->texture->sharesPage) << player.m_ItemID;
    for (const auto& kit : m_Contents.m_Kits) {
        for (const auto& part : kit.m_KitPartSprites) EXPECT_TRUE(part->texture->sharesPage) << part->name;
    }
    for (const auto& accessory : m_Contents.m_Accessories) {
        for (const auto& part : accessory.m_Sprites) EXPECT_TRUE(part->texture->sharesPage) << part->name;
    }
}

}  // namespace
}  // namespace pelmora
