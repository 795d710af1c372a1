#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class DataNode;
class Texture;

/// Pixels in memory: rows from the top, four bytes each (red, green, blue, alpha).
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    static Bitmap Blank(int width, int height);
    static std::optional<Bitmap> FromPng(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> ToPng() const;
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A part of a texture, with a size in units and a pivot.
struct PictureData {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect uv;              ///< `min` is the top left corner
    Rect bounds;          ///< around the pivot
    Insets border;        ///< the edges that keep their size when the picture is stretched
    bool hollow = false;  ///< clear between its edges, so that only they are drawn
    /// The shares of its width at the top and at the bottom of an upright trapezoid about its middle outside which it
    /// is clear, so that only that is drawn.
    Vec2 taper{1};
};

/// Cheap to copy and compare; empty means "no picture".
using Picture = std::shared_ptr<const PictureData>;

/// The baked picture of that name, such as "icons/coin". An unknown name is logged and gives no picture.
Picture FindPicture(std::string_view name);

/// The baked picture that a data file names; an unknown name is a DataError.
Picture ReadPicture(const DataNode& name);

/// Plain white, to be tinted and stretched.
Picture SolidPicture();

/// A picture of the whole bitmap with its pivot in the centre.
Picture MakePicture(Bitmap bitmap, float pixelsPerUnit = 1);

}  // namespace engine
