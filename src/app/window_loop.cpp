#include "app/window_loop.h"

#include "engine/input/window_events.h"
#include "engine/render/renderer.h"
#include "engine/scene/clock.h"

namespace pelmora {

void RunWindowFrame(Game& game, FramePacer& pacer) {
    // A screen gives its rate as a whole number (59.94 as 59 or 60). A pacer even slightly slower than the screen
    // would miss a refresh every few seconds; slightly faster, it never sleeps while the screen holds the loop.
    constexpr int kHeadroom = 1;
    const float seconds = pacer.Wait(Shared<Clock>().targetFrameRate + kHeadroom);
    PollWindowEvents();
    game.Tick(seconds);
    if (Shared<Renderer>().CanBeSeen()) game.Present();
}

}  // namespace pelmora
