#pragma once

#include <functional>

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine {

/// Where and how something is being drawn.
struct DrawContext {
    DrawList& list;
    /// From the object's own space to pixels.
    Affine toScreen;
    /// From world space to pixels, for what stays behind when its object moves.
    Affine worldToScreen;
    /// What the groups above multiply every colour by.
    Color tint = kWhite;
};

/// What an object looks like in the world; an object has at most one. Lower orders are drawn first, and within an
/// order the farther (larger z) first, then the earlier in the tree. Disabling it hides it.
class Drawable : public Component {
public:
    int order = 0;
    Color color;

    virtual void Draw(const DrawContext& context) = 0;
    virtual bool DrawsItsChildren() const { return false; }
};

/// Makes everything below it sort as one, so that the parts of two figures never interleave.
class DrawGroup final : public Drawable {
public:
    explicit DrawGroup(int groupOrder = 0) { order = groupOrder; }

    void Draw(const DrawContext& context) override;
    bool DrawsItsChildren() const override { return true; }
};

/// Draws the object and all below it; the context's `toScreen` is its parent's.
void DrawTree(const Object& root, const DrawContext& context);
/// Draws all below the object; the context's `toScreen` is the object's own.
void DrawChildren(const Object& parent, const DrawContext& context);
/// Draws those below the object whose order is `chosen`, with what they draw; all of them if it is empty.
void DrawChildren(const Object& parent, const DrawContext& context, const std::function<bool(int order)>& chosen);

}  // namespace engine
