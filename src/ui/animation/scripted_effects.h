#pragma once

#include "data/prelude.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace pelmora {

/// Flashes a full-screen picture.
class ScreenLightEffect final : public Component {
public:
    static inline Handle<ScreenLightEffect> m_Main;

    Handle<Image> m_ScreenImage;

    void StartEffect();
    void SetColor(Color c) { m_ScreenImage->color = c.WithAlpha(0); }

private:
    void OnCreate() override { m_Main = this; }
};

class UIAnim_StartGrow final : public Component {
public:
    void StartGrow();
};

class CameraShake final : public Component {
public:
    void StartShake(float time);
};

class DialogUI final : public Component {
public:
    static inline Handle<DialogUI> m_Main;

    void Show();

private:
    void OnCreate() override { m_Main = this; }
};

/// Fades a whole screen by a tenth each frame.
class AlphaAnim final : public Component {
public:
    Handle<Element> m_CanvasGroup;
    /// Deactivate the object when a fade-out ends.
    bool m_ChangeActiveOnEnd = false;

    void StartFadeOut(bool changeActive);
    void StartFadeIn(bool changeActive);

private:
    Routine Co_FadeOut();
    Routine Co_FadeIn();
};

/// A text that rises, fades and is gone.
class FadingText final : public Component {
public:
    Handle<Label> m_Text;

private:
    void OnFirstFrame() override { Run(Co_RiseAndFade()); }
    Routine Co_RiseAndFade();
};

/// Flies to the world's origin and is gone.
class ItemMove final : public Component {
    void OnFirstFrame() override;
};

}  // namespace pelmora
