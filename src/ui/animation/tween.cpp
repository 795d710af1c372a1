/*
 * Feeds a callback its progress once a frame, and ends on 1 even when a step overshoots.
 */
#include "ui/animation/tween.h"

namespace pelmora {

Routine Tween(float speed, std::function<void(float)> apply, float (*frameTime)()) {
    for (float progress = 0; progress < 1;) {
        apply(progress);
        co_await NextFrame();
        progress += speed * frameTime();
    }
    apply(1);
}

}  // namespace pelmora
