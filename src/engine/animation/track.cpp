/*
 * Gives one keyed value at any time. The constructor repeats the keys of a loop and builds a
 * smooth curve through them; At finds the keys around a time and follows the ease of the later
 * one.
 */
#include "engine/animation/track.h"

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

namespace {

/// The keys with a copy one period earlier and another one period later.
std::vector<Track::Key> Repeated(const std::vector<Track::Key>& keys, float period) {
    std::vector<Track::Key> repeated;
    // With keys at 0.2 and 0.8 and a period of 1, the copies let time 0.9 lie between 0.8 and 1.2.
    for (const float shift : {-period, 0.f, period}) {
        for (const auto& key : keys) repeated.push_back({key.time + shift, key.value, key.ease});
    }
    return repeated;
}

/// Flat at a turning point and otherwise the harmonic mean of both sides, so the line never overshoots a key.
float SlopeThrough(const Track::Key& before, const Track::Key& key, const Track::Key& after) {
    const float in = (key.value - before.value) / (key.time - before.time);
    const float out = (after.value - key.value) / (after.time - key.time);
    // Slopes of 1 and 3 give 1.5. The test also avoids dividing by zero when both sides are flat
    // or cancel out.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

}  // namespace

Track::Track(std::vector<Key> keys, float period) : m_Keys(period > 0 ? Repeated(keys, period) : std::move(keys)) {
    for (std::size_t i = 0; i < m_Keys.size(); ++i) {
        const bool inner = i > 0 && i + 1 < m_Keys.size();
        // The outermost keys get slope 0, so smooth motion without a period starts and ends at
        // rest.
        const float slope = inner ? SlopeThrough(m_Keys[i - 1], m_Keys[i], m_Keys[i + 1]) : 0;
        m_Smooth.keys.push_back({m_Keys[i].time, m_Keys[i].value, slope});
    }
}

float Track::At(float time) const {
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    if (next == m_Keys.begin()) return next->value;
    const Key& from = *std::prev(next);
    if (next == m_Keys.end()) return from.value;

    const float t = (time - from.time) / (next->time - from.time);
    switch (next->ease) {
        case KeyEase::Linear: return Lerp(from.value, next->value, t);
        case KeyEase::In: return Lerp(from.value, next->value, t * t);
        case KeyEase::Out: return Lerp(from.value, next->value, t * (2 - t));
        // The new value appears exactly at its key's time, when that key becomes `from`.
        case KeyEase::Step: return from.value;
        case KeyEase::Smooth: break;
    }
    return m_Smooth(time);
}

}  // namespace engine
