#pragma once

#include "data/prelude.h"
#include "engine/canvas/image.h"
#include "engine/scene/templates.h"

namespace pelmora {

/// Hides its object at the next touch or click anywhere.
class DestroyOnClick final : public Component {
    void OnFrame() override;
};

/// Makes its canvas 900 units high whatever the screen's shape.
class CanvasSizeFix final : public Component {
public:
    static Vec2 ReferenceSize();

private:
    void OnCreate() override { Fit(); }
    // A window, unlike a phone's screen, can change its shape.
    void OnLateFrame() override { Fit(); }
    void Fit();
};

/// Shows one instantiated object at a time.
class AnimObjectControl final : public Component {
public:
    static inline Handle<AnimObjectControl> m_Main;

    Handle<Object> m_CurrentObj;

    void CreateObject(const Template& obj);

private:
    void OnCreate() override { m_Main = this; }
};

/// The parts of a scroll bar that a template draws by hand.
class ScrollBar final : public Component {
public:
    Handle<Image> m_Back, m_Pin, m_TargetCanvas;
    bool m_IsVertical = false;
};

}  // namespace pelmora
