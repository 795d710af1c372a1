#pragma once

#include "engine/net/http.h"
#include "engine/scene/task.h"

namespace engine {

// Requests in the background, side by side. The task never fails: the reply tells what went wrong. A request goes on
// when its task is dropped or the scene changes, and is cancelled when the game quits. Name the fields before a
// co_await; g++ 12 miscompiles a braced list inside one.
Task<HttpReply> PostForm(std::string url, FormFields fields = FormFields());
Task<HttpReply> Get(std::string url);

}  // namespace engine
