#pragma once

#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Everywhere in the engine x points right and y points up; angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// The point `t` of the way from one value to the other; `t` is held between 0 and 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// The unit vector along `vector`, or zero when it is too short to have a direction.
template <class Vector>
Vector Direction(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    static constexpr Color Grey(float level, float alpha = 1) { return {level, level, level, alpha}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    float Area() const { return (max.x - min.x) * (max.y - min.y); }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    Rect Union(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    bool Overlaps(const Rect& o) const { return !Intersection(o).Empty(); }
    bool operator==(const Rect&) const = default;
};

/// A transform of the plane, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
        return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
    }

    Vec2 operator()(Vec2 p) const { return {origin.x + x.x * p.x + y.x * p.y, origin.y + x.y * p.x + y.y * p.y}; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }
    /// The bounding box of the transformed rectangle.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around((*this)(rect.Centre()), glm::abs(x) * size.x + glm::abs(y) * size.y);
    }
    /// The inverse; a flattened transform has none and maps everything to the origin.
    Affine Inverse() const {
        const float determinant = x.x * y.y - y.x * x.y;
        if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
        const Vec2 ix = Vec2(y.y, -x.y) / determinant, iy = Vec2(-y.x, x.x) / determinant;
        return {ix, iy, -(ix * origin.x + iy * origin.y)};
    }
};

}  // namespace engine
