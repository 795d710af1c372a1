#pragma once

#include "data/prelude.h"
#include "engine/scene/object.h"

namespace pelmora {

// What each scene holds. The order of adding is the order of the hooks.

void BuildStartUpScene(Object& scene);
void BuildMenuScene(Object& scene);
void BuildMatchScene(Object& scene);

/// A component on an object of its own.
template <class T, class... Args>
T& AddToScene(Object& scene, Args&&... args) {
    return scene.AddChild("service").Add<T>(std::forward<Args>(args)...);
}

}  // namespace pelmora
