#pragma once

/// The layers of the world, from the bottom up. Within one, the farther is drawn first.
namespace pelmora::draw_order {

inline constexpr int kGround = -40;
/// Puddles, lying snow and rings on the grass.
inline constexpr int kGroundMarks = -30;
inline constexpr int kCrowd = -20;
inline constexpr int kShadows = -10;
/// Everything that stands on the pitch: footballers, the ball, goals, flags. Their z is their y.
inline constexpr int kFigures = 0;
inline constexpr int kEffects = 10;
inline constexpr int kWeather = 20;

}  // namespace pelmora::draw_order
