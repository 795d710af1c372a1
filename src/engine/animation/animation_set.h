#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace engine {

/// The clips of one kind of object and the states that play them, as assets/animation/README.md describes.
/// Parameters and clips are referred to by their places in this set's lists.
struct AnimationSet {
    struct Condition {
        std::size_t parameter = 0;
        bool value = false;
    };

    /// The clip that plays alone when the blend's parameter has this value.
    struct BlendPoint {
        float value = 0;
        std::size_t clip = 0;
    };

    /// Ends a triggered state before its clip does.
    struct EarlyExit {
        float after = 0;
        std::size_t parameter = 0;
        float above = 0;
    };

    struct State {
        /// Empty for a resting state, which plays whenever no triggered one does.
        std::string trigger;
        std::vector<Condition> conditions;
        /// In rising order; with none, the joints stand as they were built.
        std::vector<BlendPoint> points;
        std::size_t blendParameter = 0;
        float fade = 0;
        std::optional<EarlyExit> earlyExit;
    };

    std::vector<Channel> channels;
    std::vector<Clip> clips;
    std::vector<std::string> parameters;
    /// Ends with a resting state that has no conditions.
    std::vector<State> states;

    /// Throws a DataError for a bad file.
    static std::shared_ptr<const AnimationSet> Read(const DataNode& file);

    /// assets/animation/<name>.json, read once in a run.
    static std::shared_ptr<const AnimationSet> Named(std::string_view name);
};

}  // namespace engine
