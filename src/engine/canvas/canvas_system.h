#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/scene.h"

namespace engine {

/// Draws the canvases in their order and turns pointers and keys into taps and scrolling.
/// Reached as Shared<CanvasSystem>().
class CanvasSystem final : public FrameService {
public:
    /// Mirrors every layout.
    bool rightToLeft = false;

    void Add(Canvas& canvas) { m_Canvases.emplace_back(canvas); }
    /// The canvases that are shown, lowest first.
    std::span<Canvas* const> Shown();

    void LayOut();
    void Draw(DrawList& list);

    /// What a pointer at that pixel would land on, as last laid out.
    Element* HitTest(Vec2 pixel);
    /// A pixel at which a pointer would land on the button, unless it is covered or off the screen.
    std::optional<Vec2> ReachablePoint(const Button& button);

private:
    /// A pointer from its press to its release.
    struct Gesture {
        int id;
        Vec2 start, last;
        Handle<Button> button;
        Handle<ScrollView> scroll;
        bool dragging = false;
    };

    void BeginFrame() override;
    void Press(const Pointer& pointer);
    void Move(Gesture& gesture, Vec2 position);
    void Release(const Gesture& gesture, Vec2 position);
    void Hover(const Input& input);
    void PressShortcuts(const Input& input);
    Button* FindShortcut(const Object& object, Key key);

    std::vector<Handle<Canvas>> m_Canvases;
    std::vector<Canvas*> m_Shown;
    std::vector<Gesture> m_Gestures;
    Handle<Button> m_Hovered;
};

}  // namespace engine
