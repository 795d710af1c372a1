#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// Runs of batches that a frame draws as the frames before it did are drawn once into pictures of their own, which
/// then stand for them for as long as they stay so; what moves is drawn between them as it is. A run takes in the
/// settled batches above it that lie clear of all that it would pass, and of where what moves between them has
/// lately been. A run that begins with the frame's covering picture is kept opaque. Any other keeps its colours
/// multiplied by their alpha, and only the cells of it that were drawn on are shown, so a run of layers costs about
/// one layer.
class SettledFrame {
public:
    /// A batch is settled once the frames before this many in a row drew it as it is. A screen's entrance settles
    /// part by part, and a picture made for each part in turn only churns the graphics driver's memory.
    static constexpr int kSettledFrames = 20;
    /// A new picture is made only for a run that the frames before this many in a row gathered alike: a run that
    /// grows by a batch a frame as its screen settles would otherwise be drawn anew each time.
    static constexpr int kFramesOfTheSameRun = 8;
    /// The frames that a still screen is drawn before a picture stands for a run of it.
    static constexpr int kFramesBeforeAPicture = kSettledFrames + kFramesOfTheSameRun - 1;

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
    /// Whether the batch was drawn as it is for long enough.
    bool IsSettled(std::size_t batch) const;
    /// Where the moving batches of the frame lay over the last frames.
    void FollowMotion(const DrawList& frame);

    using Members = std::vector<const DrawList::Batch*>;
    /// What a run would stand for, in its order, and what it would leave shown of each batch that it takes in.
    struct Gathered {
        Members members;
        std::vector<std::pair<std::size_t, const DrawList::Batch*>> left;
    };
    /// The settled batches that a run beginning with the batch `first` takes in, whole or the quads of them that lie
    /// clear of what it passes.
    const Gathered& GatherRun(const DrawList& frame, std::size_t first, bool reachOver);
    /// The bake that stands for these batches of the frame, made if it is worth it.
    std::optional<std::size_t> BakeFor(const DrawList& frame, const Members& run, bool opaque);
    bool MakeBake(const DrawList& frame, const Members& run, bool opaque);
    /// Whether the frames before gathered this run alike for long enough for a picture to be made of it.
    bool HeldAlike(const Members& run);
    /// The quads of the batch that `keep` picks, as a part of this frame's.
    const DrawList::Batch* Part(const DrawList& frame, const DrawList::Batch& batch,
                                const std::function<bool(std::size_t quad)>& keep);

    struct Run {
        std::size_t first, bake;
    };

    /// A moving batch, known from frame to frame by its texture, the part of it that its first quad shows (which
    /// moving does not change) and its count of quads.
    struct MovingBatch {
        const Texture* texture;
        Vec2 firstUv;
        std::size_t quads;

        bool operator==(const MovingBatch&) const = default;
    };
    static MovingBatch KnownAs(const DrawList::Batch& batch);
    struct HashOfMovingBatch {
        std::size_t operator()(const MovingBatch& batch) const;
    };
    /// Cells that a moving batch covered in this stretch of frames and in the one before.
    struct Motion {
        DrawList::Coverage now{}, before{};
    };

    std::vector<Bake> m_Bakes;
    std::vector<Run> m_Runs;
    /// What the frame draws at the place of each of its batches, once the runs have taken theirs: the batch, what a
    /// run left of it, or nothing.
    std::vector<const DrawList::Batch*> m_Shown;
    /// The batches that runs took in part, and the parts that they left; kept from frame to frame for their room.
    std::deque<DrawList::Batch> m_Parts;
    std::size_t m_PartsUsed = 0;
    std::vector<bool> m_Tried, m_Taken;
    Gathered m_Gathered;
    /// A print of each run that this frame and the last gathered with no picture to stand for it, and the frames in a
    /// row that gathered it.
    std::vector<std::pair<std::size_t, int>> m_RunsNow, m_RunsBefore;
    std::unordered_map<MovingBatch, Motion, HashOfMovingBatch> m_Motion;
    int m_FramesOfMotion = 0;
    DrawList m_Before, m_Out;
    std::vector<int> m_Steady, m_SteadyBefore;
    bool m_MadeOne = false;
};

}  // namespace engine
