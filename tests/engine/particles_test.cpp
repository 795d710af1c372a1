/*
 * Runs particle emitters and trails in a scene and judges them by the quads they draw, not by
 * their inner state. Drawn() gives the x of each quad's middle, so a count tells how many
 * particles live and the values tell where they are. Effects are read from short JSON texts, which
 * also serves to check the messages for bad ones.
 */
#include <gmock/gmock.h>

#include "engine/core/data_file.h"
#include "engine/core/random.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/trail.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ParticlesTest : public EngineTest {
protected:
    // Puts the fields into the only entry of a list, hence the [0] in the expected paths. A case
    // may give "pictures" again, and the later value is the one expected to count.
    static ParticleEffect EffectOf(const std::string& fields) {
        return ParticleEffect::Read(DataNode::Parse(R"([{"pictures": ["ui/white"], )" + fields + "}]", "test.json"));
    }

    static ParticleEmitter& Emit(const std::string& fields) {
        return Make<ParticleEmitter>(std::make_shared<ParticleEffect>(EffectOf(fields)));
    }

    /// Draws the scene and gives the x of the middle of each quad.
    static std::vector<float> Drawn() {
        constexpr float kMargin = 1000;
        DrawList list;
        list.Reset(Vec2(2 * kMargin));
        // Shifts the origin to the middle of a 2000 by 2000 view, so places from -1000 to 1000 are
        // in sight. The shift is taken off again below.
        DrawChildren(SceneRoot(), {list, Affine::Of(Vec2(kMargin)), Affine::Of(Vec2(kMargin))});
        std::vector<float> places;
        for (const auto& batch : list.Batches()) {
            for (std::size_t i = 0; i < batch.vertices.size(); i += 4) {
                places.push_back((batch.vertices[i].position.x + batch.vertices[i + 2].position.x) / 2 - kMargin);
            }
        }
        return places;
    }

    static void Travel(Object& object, int frames) {
        for (int i = 0; i < frames; ++i) {
            object.position.x += 10;
            RunFrames(1);
        }
    }
};

TEST_F(ParticlesTest, ParticlesLiveOutTheirTimeAfterStopAndLeaveTheGamesRandomNumbersAlone) {
    // A copy, not a reference: it stays where the game's numbers stood, and the last line compares
    // the next draw of both.
    Random untouched = Shared<Random>();
    auto& emitter = Emit(R"("burst": 5, "rate": 10, "life": [1, 1], "speed": [10, 50])");
    RunSeconds(0.55f);
    // The burst of 5, and one at each tenth of a second from 0 to 0.5. By 2.55 s the burst is long
    // gone and the last second's 10 are left.
    EXPECT_EQ(Drawn().size(), 5 + 6);
    RunSeconds(2);
    EXPECT_EQ(Drawn().size(), 10);
    emitter.Stop();
    RunSeconds(0.5f);
    EXPECT_EQ(Drawn().size(), 5);
    RunSeconds(0.5f);
    EXPECT_TRUE(Drawn().empty());
    emitter.Play();
    EXPECT_EQ(Drawn().size(), 5);
    EXPECT_EQ(RandomFloat(0, 1), untouched.Float(0, 1));
}

TEST_F(ParticlesTest, ParticlesThatStayBehindMarkTheEmittersWay) {
    // Within 0.25 s at 10 a second, three are born, at 0, 0.1 and 0.2 s. The object moves 10 a
    // frame, so at 60 frames a second they lie 60 apart, and the last stays near 120 while the
    // object goes on to 300.
    auto& emitter = Emit(R"("rate": 10, "duration": 0.25, "life": [1, 1], "staysBehind": true)");
    Travel(emitter.Owner(), 30);
    const auto places = Drawn();
    ASSERT_EQ(places.size(), 3);
    EXPECT_NEAR(places[2] - places[1], 60, 1);
    EXPECT_LT(places[2], 140);
}

TEST_F(ParticlesTest, ABadFileNamesItsFault) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("burst": 1, "life": [0, 1])", "test.json: [0].life"},
        {R"("burst": 1, "life": [1, 1], "speed": [5, 2])", ".speed"},
        {R"("burst": 1, "life": [1, 1], "colours": [])", ".colours"},
        {R"("rate": -1, "life": [1, 1])", ".rate"},
        {R"("rate": 1e9, "life": [1, 1])", "between 1 and"},
        {R"("burst": 1, "life": [1, 1], "pictures": ["no/such"])", "no/such"},
    };
    for (const auto& [fields, fault] : cases) {
        EXPECT_THAT([&] { EffectOf(fields); }, ThrowsMessage<DataError>(HasSubstr(fault)));
    }

    AddParticles(SceneRoot(), "no-such-effect");
    RunFrames(2);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(ParticlesTest, AStoppedTrailFadesWhereItWasThoughItsObjectJumpsAway) {
    auto& trail = Make<Trail>();
    trail.picture = FindPicture("ui/white");
    Travel(trail.Owner(), 10);
    EXPECT_TRUE(Drawn().empty());

    trail.Play();
    Travel(trail.Owner(), 40);
    trail.Stop();
    trail.Owner().position.x = 0;
    RunFrames(2);
    // The object was at 500 when the trail stopped. A piece stretched to its new place at 0 would
    // have its middle near 250 and fail the bound of 350.
    EXPECT_THAT(Drawn(), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Gt(350))));
    RunSeconds(trail.seconds);
    EXPECT_TRUE(Drawn().empty());
}

}  // namespace
}  // namespace engine
