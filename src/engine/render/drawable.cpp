/*
 * Draws object trees in layer order rather than tree order. Gather walks the active objects and
 * queues their enabled drawables with accumulated transforms and depths, then DrawFrom sorts and
 * draws them. A drawable that draws its own children, such as a group, starts the same process
 * again from within its Draw, on the end of the same queue.
 */
#include "engine/render/drawable.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/fault.h"

namespace engine {
namespace {

struct Queued {
    Drawable* drawable;
    Affine toScreen;
    int order;
    float depth;
    std::size_t sequence;
};

/// Shared by nested groups, each of which uses its own stretch at the end.
struct DrawQueue {
    std::vector<Queued> entries;
};

void Gather(const Object& object, const Affine& parentToScreen, float parentDepth, std::vector<Queued>& queue) {
    if (!object.IsActiveInScene() || object.hiddenFromCamera) return;
    const Affine toScreen = parentToScreen * object.LocalTransform();
    const float depth = parentDepth + object.position.z;
    if (auto* drawable = object.Get<Drawable>()) {
        if (drawable->IsEnabled()) queue.push_back({drawable, toScreen, drawable->order, depth, queue.size()});
        // This holds for a disabled drawable too, so its children are then not drawn at all.
        if (drawable->DrawsItsChildren()) return;
    }
    for (const auto& child : object.Children()) Gather(*child, toScreen, depth, queue);
}

void DrawFrom(std::size_t first, std::vector<Queued>& queue, const DrawContext& context) {
    std::sort(queue.begin() + static_cast<std::ptrdiff_t>(first), queue.end(), [](const Queued& a, const Queued& b) {
        // Lower orders come first, then greater depths, so at equal order depth 5 is drawn before
        // depth 2. The sequence settles ties in tree order, as std::sort is not stable.
        return std::tie(a.order, b.depth, a.sequence) < std::tie(b.order, a.depth, b.sequence);
    });
    // Entries are reached by index because a nested group may grow the vector and move its
    // storage. It cuts the queue back to its own start, so this stretch is intact when Draw
    // returns.
    for (std::size_t i = first; i < queue.size(); ++i) {
        Drawable& drawable = *queue[i].drawable;
        const DrawContext own{context.list, queue[i].toScreen, context.worldToScreen, context.tint};
        Guarded(drawable, [&] { drawable.Draw(own); });
    }
    queue.resize(first);
}

}  // namespace

void DrawGroup::Draw(const DrawContext& context) {
    DrawChildren(Owner(), {context.list, context.toScreen, context.worldToScreen, context.tint * color});
}

void DrawTree(const Object& root, const DrawContext& context) {
    auto& queue = Shared<DrawQueue>().entries;
    const std::size_t first = queue.size();
    Gather(root, context.toScreen, 0, queue);
    DrawFrom(first, queue, context);
}

void DrawChildren(const Object& parent, const DrawContext& context) {
    DrawChildren(parent, context, nullptr);
}

void DrawChildren(const Object& parent, const DrawContext& context, const std::function<bool(int order)>& chosen) {
    auto& queue = Shared<DrawQueue>().entries;
    const std::size_t first = queue.size();
    for (const auto& child : parent.Children()) Gather(*child, context.toScreen, 0, queue);
    if (chosen) {
        // Only gathered entries are judged: what a group draws itself goes by the group's order.
        const auto left = [&](const Queued& entry) { return !chosen(entry.order); };
        queue.erase(std::remove_if(queue.begin() + static_cast<std::ptrdiff_t>(first), queue.end(), left), queue.end());
    }
    DrawFrom(first, queue, context);
}

}  // namespace engine
