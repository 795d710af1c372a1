#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// Runs of batches that a frame draws as the frames before it did are drawn once into pictures of their own, which
/// then stand for them for as long as they stay so; what moves is drawn between them as it is. A run that begins
/// with the frame's covering picture is kept opaque. Any other keeps its colours multiplied by their alpha, and only
/// the cells of it that were drawn on are shown, so a run of layers costs about one layer.
class SettledFrame {
public:
    /// The frame as it is to be drawn: the same picture in fewer pixels. It stays valid until the next call. Without
    /// premultiplied blending, only a run at the bottom of a covered frame is drawn from a picture.
    const DrawList& Apply(const DrawList& frame, bool canBlendPremultiplied);

    /// The runs that the last frame drew from pictures.
    int BakedRuns() const { return static_cast<int>(m_Runs.size()); }

private:
    struct Bake {
        DrawList run;  ///< the batches it stands for, where the frame drew them
        std::shared_ptr<Texture> texture;
        Rect bounds;
        std::vector<Rect> tiles;
        bool used = false;
    };

    /// Counts for each batch of the frame the frames in a row that drew it as it is now.
    void CountSteadyFrames(const DrawList& frame);
    /// The bake that stands for the batches [first, end) of the frame, made if it is worth it.
    std::optional<std::size_t> BakeFor(const DrawList& frame, std::size_t first, std::size_t end, bool opaque);
    bool MakeBake(const DrawList& frame, std::size_t first, std::size_t end, bool opaque);

    struct Run {
        std::size_t first, end, bake;
    };

    std::vector<Bake> m_Bakes;
    std::vector<Run> m_Runs;
    DrawList m_Before, m_Out;
    std::vector<int> m_Steady, m_SteadyBefore;
    bool m_MadeOne = false;
};

}  // namespace engine
