#pragma once

#include <cstdlib>
#include <string>
#include <thread>

#include <fmt/core.h>

#include "app/game.h"
#include "engine/render/renderer.h"
#include "process.h"

namespace pelmora {

/// What a frame costs beside a frame that only copies one full-screen picture. The two are drawn in turns, so that
/// both meet the same machine.
class AgainstACopy {
public:
    explicit AgainstACopy(Game& game) : m_Picture(MakePicture(game.Capture())) {
        m_Copy.Reset(ScreenSize());
        m_Copy.Add(*m_Picture, Affine::Of(ScreenSize() / 2.f));
        Shared<Renderer>().Present(m_Copy, kClear);
    }

    /// Times a frame that `frame` draws, then a copy.
    template <typename Frame>
    void Measure(const Frame& frame) {
        m_FrameSeconds += SecondsFor(frame);
        m_CopySeconds += SecondsFor([this] { Shared<Renderer>().Present(m_Copy, kClear); });
        ++m_Frames;
    }

    double FrameMilliseconds() const { return m_FrameSeconds * 1000 / m_Frames; }
    double CopyMilliseconds() const { return m_CopySeconds * 1000 / m_Frames; }
    double Ratio() const { return m_FrameSeconds / m_CopySeconds; }

private:
    template <typename Frame>
    static double SecondsFor(const Frame& frame) {
        const double start = ProcessSeconds();
        frame();
        Shared<Renderer>().Finish();
        return ProcessSeconds() - start;
    }

    Picture m_Picture;
    DrawList m_Copy;
    double m_FrameSeconds = 0, m_CopySeconds = 0;
    int m_Frames = 0;
};

/// The software renderer draws on as many threads as it is allowed, one to a core unless told otherwise.
inline std::string RendererThreads() {
    const char* chosen = std::getenv("LP_NUM_THREADS");
    const unsigned threads =
        chosen && *chosen ? std::strtoul(chosen, nullptr, 10) : std::thread::hardware_concurrency();
    return fmt::format("{} renderer thread{}", threads, threads == 1 ? "" : "s");
}

}  // namespace pelmora
