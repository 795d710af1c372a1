#pragma once

#include "engine/canvas/element.h"

namespace engine {

/// A picture on a canvas. One with a border is stretched in nine slices; without a picture nothing is drawn.
class Image : public Element {
public:
    enum class Fit { Contain, Cover, Stretch };
    /// From the start of the reading direction, or clockwise from the top.
    enum class FillMethod { Horizontal, Radial };

    Picture picture;
    Fit fit = Fit::Contain;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// How much of the picture is drawn, 0 to 1.
    float fillAmount = 1;
    /// For arrows and the like, which turn round with the reading direction.
    bool flipsWhenMirrored = false;

    explicit Image(Picture shown = {}) : picture(std::move(shown)) {}

protected:
    Vec2 MeasureContent(Vec2 room) override;
    void Paint(const DrawContext& context, float pixelsPerUnit) override;
    void PaintPicture(const DrawContext& context, const PictureData& shown) const;
};

/// The picture stretched over `area` in nine slices, its border keeping its size unless the area is too small.
void PaintSliced(DrawList& list, const PictureData& picture, const Rect& area, const Affine& toScreen, Color color);

}  // namespace engine
