/*
 * Plays a whole offline match whose set-up, frame rate and random touches all follow from one
 * seed. PlaySeededMatch creates the driver, lets ChooseMatch write into the shared records and
 * only then enters the scene, since the match is to be played by those records. While the driver
 * runs, the isOver callback inspects the positions, measures how long the ball lies idle and
 * carries the match past half time.
 */
#include "support/seeded_match.h"

#include <bit>

#include "data/scene_names.h"
#include "driver/scripted_player.h"
#include "engine/core/random.h"
#include "match/ball/ball.h"
#include "match/pitch/field.h"
#include "match/powers/powers_control.h"
#include "match/soccer_game_control.h"
#include "support/temporary_folder.h"
#include "ui/ui_system.h"

namespace pelmora::test {
namespace {

constexpr std::array kFrameRates{60, 30, 120};
constexpr float kLongestMatch = 400;

/// Changes its mind a few times a second, with no regard to the play.
class ErraticPlayer final : FrameService {
public:
    explicit ErraticPlayer(std::uint64_t seed) : m_Random(seed) {}

private:
    // Scales the chance by the length of the frame, so that the rate does not depend on the frame
    // rate: three times a second is a chance of 0.05 in a frame at 60 a second and 0.1 at 30.
    bool Happens(float timesASecond) { return m_Random.Float(0, 1) < timesASecond * RealDeltaTime(); }

    void EndFrame() override {
        SoccerGameControl* match = SoccerGameControl::m_Main.Get();
        if (!match) return;
        // Pauses about every ten seconds of play and, at two chances a second, resumes after about
        // half a second.
        if (!match->Pause && Happens(0.1f)) {
            match->PauseGame();
        } else if (match->Pause && Happens(2)) {
            UISystem::RemoveUI("PauseUI");
            match->ResumeGame();
        }
        // A stray tap on the pause screen would leave the match.
        if (!match->Pause) Fumble();
    }

    void Fumble() {
        // The inner chance is also per frame, so at 60 frames a second about one new heading in
        // ten is zero.
        if (Happens(3)) m_Heading = Happens(6) ? Vec2(0) : Vec2(m_Random.Float(-1, 1), m_Random.Float(-1, 1));
        m_Thumbs.Steer(m_Heading);
        if (Happens(4)) m_Thumbs.Press(static_cast<Thumbs::Button>(m_Random.Int(0, 4)));
        if (Happens(1)) m_Thumbs.Sprint(m_Random.Int(0, 2) == 1);
        if (Happens(0.05f)) PowersControl::m_Main->UseSlotPower(m_Random.Int(0, 2));
        if (Happens(0.02f)) PowersControl::m_Main->ApplyPower(power::kFreeze, false);
    }

    Random m_Random;
    Thumbs m_Thumbs;
    Vec2 m_Heading{0};
};

// The draws share one generator, so adding, dropping or moving one changes every later choice for
// the same seed.
void ChooseMatch(Random& random, std::uint64_t seed, PlayStyle style) {
    const Contents& contents = Shared<Contents>();
    const auto anyOf = [&](const auto& list) { return random.Int(0, static_cast<int>(list.size())); };
    auto& storage = Shared<DataStorage>();
    // The remainder by three picks the frame rate and the quotient the stadium. Seeds 0, 1 and 2
    // play in stadium 0 at 60, 30 and 120 frames a second, and seed 3 goes on to the next stadium,
    // so successive seeds meet every pairing.
    Shared<GameplayData>().m_FieldNum = static_cast<int>(seed / kFrameRates.size() % contents.m_Stadiums.size());
    Shared<GameplayData>().m_BallNum = anyOf(contents.m_Balls);
    storage.m_WeatherNumber = anyOf(contents.m_Weathers);
    Shared<OpponentData>().m_KitNum = anyOf(contents.m_Kits);
    for (int& number : Shared<OpponentData>().m_PlayersNum) number = anyOf(contents.m_Players);
    // The other styles keep the player's own team and powers as the new records have them.
    if (style != PlayStyle::Erratic) return;
    for (int& number : storage.m_PlayersNumber) number = anyOf(contents.m_Players);
    for (int& number : storage.PowerNums) number = anyOf(contents.m_Powers);
}

/// A position that is not a number equals nothing, so it fails these tests too.
void Inspect(const SoccerGameControl& match, MatchOutcome& outcome) {
    const auto check = [&](const char* what, Vec2 place) {
        constexpr std::uint64_t kPrime = 1099511628211u;
        // Multiplying before mixing in the next position makes the order count as well as the
        // places. The cast compiles only while Vec2 is exactly as large as the integer.
        outcome.fingerprint = outcome.fingerprint * kPrime ^ std::bit_cast<std::uint64_t>(place);
        if (Field::m_Main->InsidePlayRectangle(Field::InsideBorder(place)) == place) return;
        // A later offender overwrites an earlier one, so the text names the last one found.
        outcome.problem = fmt::format("{} is at {}, {} after {} s", what, place.x, place.y, match.m_MatchTime);
    };
    check("the ball", Ball::m_Main->Position());
    for (const auto& player : match.m_Players) check("a footballer", player->Position());
}

}  // namespace

Driver::Options OfflineOptions(const std::string& dataFolder, std::uint64_t seed, int framesPerSecond) {
    Driver::Options options;
    options.game.dataFolder = dataFolder;
    options.game.seed = seed;
    options.framesPerSecond = framesPerSecond;
    options.device.m_Internet = false;
    return options;
}

void EnterMatchScene(Driver& driver) {
    LoadScene(kMatchScene);
    // Gives the load a frame to happen in, as PlaySeededMatch reads the match objects straight
    // after this call.
    driver.Frame();
}

MatchOutcome PlaySeededMatch(std::uint64_t seed, PlayStyle style) {
    const TemporaryFolder folder;
    Driver driver(OfflineOptions(folder.Path(), seed, kFrameRates[seed % kFrameRates.size()]));
    // Inverted, so that these choices do not repeat the sequence of a generator started from the
    // seed itself, which the game is given.
    Random random(~seed);
    ChooseMatch(random, seed, style);
    EnterMatchScene(driver);

    // Declared after the driver, and so destroyed before it.
    std::optional<ErraticPlayer> erratic;
    std::optional<ScriptedPlayer> scripted;
    if (style == PlayStyle::Erratic) erratic.emplace(seed * 31 + 7);
    if (style == PlayStyle::Scripted) scripted.emplace();

    const Handle<SoccerGameControl> match = SoccerGameControl::m_Main;
    const Handle<Ball> ball = Ball::m_Main;
    MatchOutcome outcome;
    float halfTime = 0, lull = 0;
    const auto isOver = [&] {
        // The handle is empty once the scene has gone, and nothing below may then be touched.
        if (!match) return true;
        Inspect(*match, outcome);
        const bool lies =
            match->m_GameState == GameStates::Match && !ball->m_Player && ball->m_Body->Velocity() == Vec2(0);
        // Counts only an unbroken rest: a touch, a movement or a stop in play starts it again from
        // zero.
        lull = lies ? lull + DeltaTime() : 0;
        outcome.longestLull = std::max(outcome.longestLull, lull);

        constexpr float kInterval = 1.5f;
        // The time grows only during half time. Once it reaches 1.5 seconds, after about 90 frames
        // at 60 a second, the first comparison shuts this branch for good, so the match is
        // continued just once.
        if (match->m_GameState == GameStates::HalfTime && halfTime < kInterval &&
            (halfTime += DeltaTime()) >= kInterval) {
            UISystem::RemoveUI("HalfTimeUI");
            match->ContinueHalfTime();
        }
        return Shared<GameplayData>().m_GameEnded || !outcome.problem.empty();
    };
    if (!driver.WaitFor(isOver, kLongestMatch)) outcome.problem = "the match did not end";
    // Leaving the scene also ends the wait, so this must be tested before the scores are read.
    if (!match) return {.problem = "the match scene was left"};
    outcome.score = {match->m_Teams[0]->m_Score, match->m_Teams[1]->m_Score};
    return outcome;
}

}  // namespace pelmora::test
