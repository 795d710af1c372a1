#pragma once

namespace engine {

/// Hands the window's events to Shared<Input>(). Closing the window asks the scene to quit.
void PollWindowEvents();

}  // namespace engine
