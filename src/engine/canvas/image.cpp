/*
 * Measures and draws a picture in an element's box. Painting first settles the area the picture
 * covers, then picks one of four ways to draw it: a pie for a radial fill, nine slices for a
 * picture with a border, a trapezoid for a tapered one shown in full, or a plain rectangle. All of
 * them work in the element's own space with y upwards, while shares of the picture count from its
 * top left, so each has to turn the vertical direction round.
 */
#include "engine/canvas/image.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace engine {
namespace {

/// The part of a picture between two shares of its width and height, counted from the top left.
Rect UvBetween(const PictureData& picture, Vec2 from, Vec2 to) {
    return {picture.uv.min + picture.uv.Size() * from, picture.uv.min + picture.uv.Size() * to};
}

void PaintPie(DrawList& list, const PictureData& picture, const Rect& area, const Affine& toScreen, Color color,
              float amount) {
    // Takes a point with both coordinates from -1 to 1, the centre being 0. Halving and flipping y
    // gives the share of the picture, so the top right (1, 1) becomes (1, 0).
    const auto corner = [&](Vec2 fromCentre) {
        const Vec2 share = Vec2(0.5f) + fromCentre * Vec2(0.5f, -0.5f);
        return DrawList::Corner{toScreen(area.Centre() + fromCentre * area.Size() / 2.f),
                                UvBetween(picture, share, share).min, color};
    };
    // Turns run clockwise from the top. Dividing by the larger coordinate pushes the ray out to
    // the square's edge: an eighth of a turn lands on the corner (1, 1).
    const auto onEdge = [&](float turns) {
        const Vec2 ray(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
        return corner(ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    // One four-cornered piece per quarter begun, its third point being the square's corner so that
    // its outer edges stay straight. With 0.3 the second piece runs from 0.25 and both later
    // points stop at 0.3, which leaves a triangle; with 0 nothing is drawn.
    for (int quarter = 0; quarter < 4 && static_cast<float>(quarter) < amount * 4; ++quarter) {
        const float start = static_cast<float>(quarter) / 4;
        list.Add(*picture.texture, {corner(Vec2(0)), onEdge(start), onEdge(std::min(start + 0.125f, amount)),
                                    onEdge(std::min(start + 0.25f, amount))});
    }
}

/// Pixels of the picture wide.
float PixelsWide(const PictureData& picture) {
    return picture.uv.Size().x * static_cast<float>(picture.texture->width);
}

/// How many of the picture's pixels past its clear edge its drawing reaches beyond the one that filtering reaches
/// at its own size: where it is drawn small enough to be sampled from its half-size copy, a pixel of that copy and
/// the filtering that reaches the next one. Squeezed in either direction is enough, as the card takes the copy by
/// the direction in which the pixels shrink most.
float SpreadOf(const PictureData& picture, const Rect& area, const Affine& toScreen) {
    const Vec2 topLeft = toScreen({area.min.x, area.max.y});
    // Lengths of the transformed edges, not of a bounding box, so a rotated picture is measured
    // correctly.
    const Vec2 drawn(glm::length(toScreen(area.max) - topLeft), glm::length(toScreen(area.min) - topLeft));
    const Vec2 pixels = picture.uv.Size() * Vec2(picture.texture->width, picture.texture->height);
    const bool smaller =
        picture.texture->mipmapped && glm::any(glm::lessThan(drawn, pixels * Texture::kLeastShareOfFirstLevel));
    return smaller ? 3 : 0;
}

/// Only the trapezoid outside which the picture is clear.
void PaintTapered(DrawList& list, const PictureData& picture, const Rect& area, const Affine& toScreen, Color color) {
    // The spread counts on both sides and becomes a share of the width: 3 pixels of a picture 100
    // wide add 0.06, so a taper of 0.5 is drawn from 0.22 to 0.78.
    const float spare = 2 * SpreadOf(picture, area, toScreen) / PixelsWide(picture);
    const auto corner = [&](float share, bool top) {
        const float across = 0.5f + share * std::min(1.f, (top ? picture.taper.x : picture.taper.y) + spare) / 2;
        const Vec2 uv = UvBetween(picture, {across, top ? 0 : 1}, Vec2(0)).min;
        return DrawList::Corner{toScreen({Lerp(area.min.x, area.max.x, across), top ? area.max.y : area.min.y}), uv,
                                color};
    };
    list.Add(*picture.texture, {corner(-1, true), corner(1, true), corner(1, false), corner(-1, false)});
}

}  // namespace

void PaintSliced(DrawList& list, const PictureData& picture, const Rect& area, const Affine& toScreen, Color color) {
    const auto [left, top, right, bottom] = picture.border;
    const Vec2 size = picture.bounds.Size();
    // One factor serves both directions, so corners keep their proportions. Borders of 30 and 30
    // in an area 40 wide shrink to 20 each and leave the middle empty. The small addend avoids
    // dividing by zero without a border.
    const float shrink =
        std::min({1.f, area.Size().x / (left + right + 1e-3f), area.Size().y / (top + bottom + 1e-3f)});
    const float x[] = {area.min.x, area.min.x + left * shrink, area.max.x - right * shrink, area.max.x};
    // Runs from the top down to match v, which is why each slice takes its lower edge from the
    // next entry.
    const float y[] = {area.max.y, area.max.y - top * shrink, area.min.y + bottom * shrink, area.min.y};
    const float u[] = {0, left / size.x, 1 - right / size.x, 1};
    const float v[] = {0, top / size.y, 1 - bottom / size.y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (picture.hollow && row == 1 && column == 1) continue;
            list.Add(*picture.texture, UvBetween(picture, {u[column], v[row]}, {u[column + 1], v[row + 1]}),
                     {{x[column], y[row + 1]}, {x[column + 1], y[row]}}, toScreen, color);
        }
    }
}

Vec2 Image::MeasureContent(Vec2 room) {
    if (!picture || picture->border != Insets{} || fit != Fit::Contain) return Vec2(0);
    const Vec2 natural = picture->bounds.Size();
    const float fitting = std::min(room.x / natural.x, room.y / natural.y);
    // A picture grows beyond its natural size only if the layout sets a width or height. One of
    // 100 by 50 in a room of 300 by 100 stays as it is when both are automatic, and otherwise
    // becomes 200 by 100.
    const bool sized = layout.size != Vec2(kAuto) && std::isfinite(fitting);
    return natural * (sized ? fitting : std::min(fitting, 1.f));
}

void Image::Paint(const DrawContext& context, float /*pixelsPerUnit*/) {
    if (picture) PaintPicture(context, *picture);
}

void Image::PaintPicture(const DrawContext& context, const PictureData& shown) const {
    const float amount = Clamp01(fillAmount);
    const Color paint = color * context.tint;
    const bool flipped = flipsWhenMirrored && IsMirrored();
    const Affine toScreen = flipped ? context.toScreen * Affine::Of(Vec2(0), 0, {-1, 1}) : context.toScreen;
    const bool sliced = shown.border != Insets{};

    Rect area = Box();
    if (!sliced && fit != Fit::Stretch) {
        const Vec2 scales = Size() / shown.bounds.Size();
        // Covering takes the larger scale, so the picture may reach beyond the box.
        const float scale = fit == Fit::Contain ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
        area = Rect::Around(Vec2(0), shown.bounds.Size() * scale);
    }
    if (fillMethod == FillMethod::Radial) return PaintPie(context.list, shown, area, toScreen, paint, amount);

    // A mirrored element fills from the right: an amount of 0.25 covers 0.75 to 1. A flipped
    // picture is already turned by its transform and so still starts at 0.
    const float from = IsMirrored() && !flipped ? 1 - amount : 0, to = from + amount;
    area = {{Lerp(area.min.x, area.max.x, from), area.min.y}, {Lerp(area.min.x, area.max.x, to), area.max.y}};
    // The slices are fitted into the shortened area, so a partly filled bar keeps both its ends,
    // whereas the plain picture below is cut off.
    if (sliced) return PaintSliced(context.list, shown, area, toScreen, paint);
    if (amount >= 1 && shown.taper != Vec2(1)) return PaintTapered(context.list, shown, area, toScreen, paint);
    context.list.Add(*shown.texture, UvBetween(shown, {from, 0}, {to, 1}), area, toScreen, paint);
}

}  // namespace engine
