#pragma once

#include <string_view>

#include "data/prelude.h"
#include "engine/render/camera.h"

namespace pelmora {

struct Helper {
    static Vec2 ToVector2(Vec3 v) { return {v.x, v.y}; }
    static Vec3 ToVector3(Vec2 v) { return {v.x, v.y, 0}; }
    static int BoolToInt(bool b) { return b ? 1 : 0; }

    /// The distance on the pitch, whatever the drawing depth.
    static float HorizentalDistance(Vec3 a, Vec3 b) { return glm::distance(ToVector2(a), ToVector2(b)); }

    /// The first of that name among the parent and all below it, inactive ones included; null if there is none.
    static Object* FindObject(Object& parent, std::string_view objName) { return parent.FindObject(objName); }

    /// Where the camera shows the point, on a canvas of `baseSize` stretched over the screen.
    static Vec2 WorldToUIPosition(Vec3 worldPos, const Camera& worldCamera, Vec2 baseSize) {
        return baseSize * worldCamera.WorldToScreen(ToVector2(worldPos)) / ScreenSize();
    }
};

}  // namespace pelmora
