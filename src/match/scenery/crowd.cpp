/*
 * Seats a stadium's fans once and then draws them in motion without storing any state per frame.
 * The constructor reads the stands, Seat gives each fan a look, place, size, shade and temper, and
 * Draw works out the pose from the clock and that temper alone. Cheer and HoldStill merely note a
 * time, which Draw turns into jumping or stillness.
 */
#include "match/scenery/crowd.h"

#include <algorithm>
#include <map>

#include "engine/core/data_file.h"
#include "engine/core/random.h"
#include "engine/scene/clock.h"
#include "match/scenery/draw_order.h"
#include "match/scenery/lighting.h"

namespace pelmora {
namespace {

constexpr int kLooksPerWardrobe = 12, kMostInStand = 500;
constexpr float kSeatJitter = 3, kRowShift = 8, kSizeJitter = 0.07f;
constexpr Color kDeepShade = Color::Hex(0x2a3470);

constexpr float kSwaySpeed = 2.4f, kSwayLean = 0.06f, kBreath = 0.02f;
constexpr float kJumpsPerSecond = 2.2f, kCheerJump = 17, kCheerSeconds = 3.5f, kCheerStagger = 0.4f;
// Between goals each fan hops now and then, and a wave runs along the stands.
constexpr float kHopPeriod = 9, kHopSeconds = 2 / kJumpsPerSecond, kHop = 6;
constexpr float kWavePeriod = 14, kWaveSpeed = 520, kWaveSeconds = 0.6f, kWaveRise = 12;

/// How high a fan is off the step; zero while calm.
float Lift(float time, float sinceGoal, float x, float temper) {
    // The absolute sine makes every half wave a jump from the step and back, 2.2 of them a second.
    const auto bounce = [](float seconds) { return std::abs(std::sin(seconds * kJumpsPerSecond * kPi)); };
    if (const float cheering = sinceGoal - temper * kCheerStagger; cheering > 0 && cheering < kCheerSeconds) {
        // Temper, from 0 to 1, delays a fan's cheer by up to 0.4 seconds, so the stand does not
        // jump as one. A cheer goes before the wave, and the wave before a hop.
        return kCheerJump * bounce(cheering);
    }
    // The wave runs towards +x at 520 units a second: it reaches x 0 at 7 seconds and x 520 at 8,
    // and comes again every 14.
    if (const float wave = glm::mod(time + kWavePeriod / 2 - x / kWaveSpeed, kWavePeriod); wave < kWaveSeconds) {
        return kWaveRise * std::sin(wave / kWaveSeconds * kPi);
    }
    // Temper spreads the hops over the period: a fan of temper 0.5 hops at 4.5 seconds, then at
    // 13.5. kHopSeconds is exactly two jumps, so he ends on the step.
    const float hop = glm::mod(time + temper * kHopPeriod, kHopPeriod);
    return hop < kHopSeconds ? kHop * bounce(hop) : 0;
}

}  // namespace

struct Crowd::Wardrobes {
    std::map<std::string, std::vector<Look>> byName;

    // Loads a wardrobe's twelve looks on first use and shares them between stands. Fans keep
    // pointers into the vector, so it must not grow or move once it is full.
    const std::vector<Look>& Read(const DataNode& name) {
        auto& looks = byName[name.Text()];
        while (looks.size() < kLooksPerWardrobe) {
            const std::string calm = fmt::format("crowd/{}-{}", name.Text(), looks.size());
            Look look{FindPicture(calm), FindPicture(calm + "-cheer")};
            if (!look.calm || !look.cheering) name.Fail("there are no such fans");
            looks.push_back(std::move(look));
        }
        return looks;
    }
};

Crowd::Crowd(std::string_view stadium) {
    order = draw_order::kCrowd;
    for (const DataNode& stand : DataNode::LoadAsset("catalogue/stands.json")[stadium].Items()) Seat(stand);
    // Highest first, so that fans lower on the screen are drawn over those behind them.
    std::ranges::stable_sort(m_Fans, std::greater(), [](const Fan& fan) { return fan.position.y; });
}

void Crowd::Seat(const DataNode& stand) {
    const auto& looks = Shared<Wardrobes>().Read(stand["fans"]);
    const int count = stand["count"].Int(), rows = stand.IntOr("rows", 1);
    // Rows are tested before they divide, and dividing avoids an overflow in count * rows. Three
    // rows may hold 166 fans each. Fewer than 2 to a row would divide by zero when the seats are
    // spaced.
    if (count < 2 || rows < 1 || count > kMostInStand / rows) {
        stand.Fail(fmt::format("a stand holds at least 2 fans to a row and at most {} in all", kMostInStand));
    }
    const Vec2 from = stand["from"].Vector(), to = stand["to"].Vector();
    const Vec2 step = rows > 1 ? stand["step"].Vector() : Vec2(0);
    const Vec2 shade = stand.Has("shade") ? stand["shade"].Vector() : Vec2(0);

    // Seeded with the number of fans already seated, so a stand looks the same on each load while
    // the next one differs.
    Random random(m_Fans.size());
    for (int row = 0, look = 0; row < rows; ++row) {
        // Depth runs from 0 in the front row to 1 at the back and picks the shade between the
        // stand's two values. A single row counts as the front.
        const float back = static_cast<float>(row), depth = back / static_cast<float>(std::max(1, rows - 1));
        for (int seat = 0; seat < count; ++seat) {
            look = (look + random.Int(1, kLooksPerWardrobe)) % kLooksPerWardrobe;
            Vec2 position = Lerp(from, to, static_cast<float>(seat) / static_cast<float>(count - 1)) + step * back;
            // Odd rows move right by 8 and even ones left, so a fan stands between two of the row
            // before rather than straight behind one.
            position.x += random.Float(-kSeatJitter, kSeatJitter) + (row % 2 ? kRowShift : -kRowShift);
            // A negative x scale mirrors the picture, which gives each look a second version.
            const float size = 1 + random.Float(-kSizeJitter, kSizeJitter), facing = random.Int(0, 2) ? 1 : -1;
            m_Fans.push_back({&looks[look], position, Vec2(size * facing, size),
                              Lerp(kWhite, kDeepShade, Lerp(shade.x, shade.y, depth)), random.Float(0, 1)});
        }
    }
}

void Crowd::Cheer() {
    m_CheerStart = GameTime();
}

void Crowd::HoldStill() {
    m_StillAt = GameTime();
}

void Crowd::Draw(const DrawContext& context) {
    // A fan reaches at most this far from the feet.
    constexpr float kReach = 100;
    const Rect view = context.toScreen.Inverse().Bounds(context.list.Clip());
    const Rect inSight{view.min - kReach, view.max + kReach};
    // Once held still, lift and sway both stop at that moment. A cheer started later lies in its
    // future and does not show.
    const float time = m_StillAt.value_or(GameTime());
    for (const Fan& fan : m_Fans) {
        if (!inSight.Contains(fan.position)) continue;
        const float lift = Lift(time, time - m_CheerStart, fan.position.x, fan.temper);
        const float sway = time * kSwaySpeed + fan.temper * 2 * kPi;
        // The second column leans and stretches a fan from the feet up, so the feet stay put while
        // the head sways. Breathing runs at twice the pace of the sway.
        const Affine pose{{fan.scale.x, 0},
                          {kSwayLean * std::sin(sway), fan.scale.y + kBreath * std::cos(2 * sway)},
                          fan.position + Vec2(0, lift)};
        // The cheering picture goes with being off the step, so waves and hops show it as well as
        // goals.
        context.list.Add(lift > 0 ? *fan.look->cheering : *fan.look->calm, context.toScreen * pose,
                         fan.shade * Lighting::At(fan.position) * context.tint);
    }
}

}  // namespace pelmora
