#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"

namespace engine {

/// One kind of particle. The fields are those of the file; assets/effects/README.md describes them.
struct ParticleLayer {
    /// Each particle draws its own value from between the two.
    struct Range {
        float low = 0, high = 0;
    };

    std::vector<Picture> pictures;
    std::vector<Color> colours{kWhite};

    int burst = 0;
    float rate = 0, delay = 0, duration = std::numeric_limits<float>::infinity();
    bool warm = false, staysBehind = false;
    Range life;

    Vec2 offset{0}, area{0};
    Range angle{0, 360}, speed;
    float drag = 0, gravity = 0, sway = 0;

    Range size{1, 1}, turn, spin;
    float grow = 1, flutter = 0, fadeIn = 0, fadeOut = 0.4f;
    bool aligned = false;
};

struct ParticleEffect {
    /// Drawn in this order.
    std::vector<ParticleLayer> layers;

    /// Throws a DataError.
    static ParticleEffect Read(const DataNode& file);
    /// The effect in assets/effects/<name>.json, read once. A bad file is logged and gives an empty effect.
    static std::shared_ptr<const ParticleEffect> Named(std::string_view name);
};

}  // namespace engine
