#include "engine/input/window_events.h"

#include <map>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

const std::map<SDL_Scancode, Key> kKeys{
    {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_X, Key::X},           {SDL_SCANCODE_Z, Key::Z},
    {SDL_SCANCODE_C, Key::C},           {SDL_SCANCODE_V, Key::V},
    {SDL_SCANCODE_Y, Key::Y},           {SDL_SCANCODE_O, Key::O},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
};

/// From shares of the window, counted from its top left, to screen pixels.
Vec2 FromShares(float x, float y) {
    return Vec2(x, 1 - y) * ScreenSize();
}

Vec2 FromWindow(Uint32 windowId, int x, int y) {
    int width = 1, height = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    return FromShares(static_cast<float>(x) / width, static_cast<float>(y) / height);
}

void HandleKey(const SDL_KeyboardEvent& event, Input& input) {
    const bool down = event.state == SDL_PRESSED;
    if (down && event.keysym.scancode == SDL_SCANCODE_F11) {
        if (!event.repeat) Shared<Renderer>().ToggleFullScreen();
    } else if (down && event.keysym.scancode == SDL_SCANCODE_V && (event.keysym.mod & KMOD_CTRL)) {
        char* pasted = SDL_GetClipboardText();
        input.Report(std::string(pasted));
        SDL_free(pasted);
    } else if (const auto key = kKeys.find(event.keysym.scancode); key != kKeys.end()) {
        input.Report(Input::KeyChange{key->second, down});
    }
}

void HandleEvent(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT: Shared<Scene>().RequestQuit(); break;
        case SDL_RENDER_TARGETS_RESET: Shared<Renderer>().LoseDrawnTextures(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key, input); break;
        case SDL_TEXTINPUT: input.Report(std::string(event.text.text)); break;
        case SDL_MOUSEWHEEL: input.Report(Input::WheelTurn{event.wheel.preciseY}); break;
        case SDL_MOUSEMOTION:
            input.Report(Input::MouseMove{FromWindow(event.motion.windowID, event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.Report(Input::PointerChange{kMousePointer,
                                              FromWindow(event.button.windowID, event.button.x, event.button.y),
                                              event.button.state == SDL_PRESSED});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            input.Report(Input::PointerChange{static_cast<int>(event.tfinger.fingerId & INT32_MAX),
                                              FromShares(event.tfinger.x, event.tfinger.y),
                                              event.type != SDL_FINGERUP});
            break;
        default: break;
    }
}

}  // namespace

void PollWindowEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event, Shared<Input>());
    Shared<Renderer>().MeasureWindow();
}

}  // namespace engine
