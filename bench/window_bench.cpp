/*
 * Starts the built programs on a virtual X server and reports start-up time, frame rates,
 * processor load and memory. A measuring program writes name=value lines to its log, which Run
 * reads back as Readings once the program has ended. The first picture is found from outside
 * instead, by watching the file that holds the server's screen. Each benchmark gets a screen of
 * its own, and a timeout or a missing reading travels as an exception up to InAWindow, which marks
 * that benchmark as skipped.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <thread>

#include <benchmark/benchmark.h>

#include "drawing.h"
#include "figures.h"
#include "process.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace pelmora::test {
namespace {

// Looks every 2 ms, so a time measured with it can be about that much too long. After 20 seconds
// it throws, naming what was awaited.
void PollUntil(const char* what, const std::function<bool()>& condition) {
    constexpr double kPatienceSeconds = 20;
    for (const double start = WallSeconds(); !condition(); std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
        if (WallSeconds() - start > kPatienceSeconds) throw std::runtime_error(std::string("no sign of ") + what);
    }
}

/// What a measuring process told.
struct Readings {
    std::string output;

    double operator[](const std::string& name) const {
        // The line break before the name keeps "rate" from matching inside "hub_rate", and so a
        // reading must not stand on the very first line. The value starts after the break, the
        // name and the equals sign, hence the 2; stod stops at the end of the number.
        const std::size_t at = output.find('\n' + name + '=');
        if (at == std::string::npos) throw std::runtime_error("no " + name + " in: " + output);
        return std::stod(output.substr(at + name.size() + 2));
    }
};

/// An X server of its own, whose picture can be watched from outside. It has no graphics card.
class VirtualScreen {
public:
    VirtualScreen() {
        // The members are built before this body, so the server is already starting. It picks a
        // free display and writes its number to the file; the line break shows that the number is
        // complete.
        PollUntil("Xvfb", [this] { return FileText(File("display")).ends_with('\n'); });
        m_Display = "DISPLAY=:" + std::to_string(std::stoi(FileText(File("display"))));
    }

    Readings Run(const std::string& program, const std::string& argument = {}) const {
        // Without this, readings left by an earlier run could be taken for this one's.
        std::filesystem::remove(File("log"));
        Start(program, argument).Wait();
        return {FileText(File("log"))};
    }

    /// From the start of the process until the screen shows something: the median of a few, after one to warm up.
    double SecondsToFirstPicture(const std::string& program) const {
        constexpr int kStarts = 5;
        std::vector<double> seconds;
        for (int run = 0; run <= kStarts; ++run) {
            // The picture of the run before must be gone before the clock starts, or it would be
            // taken for the new one.
            PollUntil("an empty screen", [this] { return IsBlack(); });
            const double start = WallSeconds();
            const ChildProcess process = Start(program, "--data-dir=" + File("data"));
            PollUntil("a picture", [this] { return !IsBlack(); });
            if (run > 0) seconds.push_back(WallSeconds() - start);
        }
        std::ranges::sort(seconds);
        // Run 0 is not recorded, so five times remain, and the third of them in order is the
        // median.
        return seconds[kStarts / 2];
    }

private:
    std::string File(const char* name) const { return m_Folder.Path() + '/' + name; }

    ChildProcess Start(const std::string& program, const std::string& argument) const {
        return {
            {"env", m_Display, "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null", PELMORA_PROGRAMS "/" + program, argument},
            File("log")};
    }

    // The pixels come last in the file, so these 256 bytes are the last 64 pixels of the bottom
    // row, and a picture must reach that corner to be noticed. If the file cannot be read, the
    // array stays zero and the screen counts as black.
    bool IsBlack() const {
        std::ifstream picture(File("Xvfb_screen0"), std::ios::binary);
        std::array<char, 256> lastPixels{};
        picture.seekg(-std::ssize(lastPixels), std::ios::end).read(lastPixels.data(), lastPixels.size());
        return lastPixels == decltype(lastPixels){};
    }

    TemporaryFolder m_Folder;
    // Declared after the folder it writes to, so that it is started later and destroyed earlier.
    // The exec replaces the shell, which makes the child process Xvfb itself.
    ChildProcess m_Server{{"sh", "-c",
                           "exec Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp -noreset -fbdir \"$0\" "
                           "3>\"$0/display\"",
                           m_Folder.Path()},
                          File("server.log")};
    std::string m_Display;
};

void FirstPicture(const VirtualScreen& screen) {
    Report("Window", "first picture of a warm start", screen.SecondsToFirstPicture("pelmora"), "s", AtMost(0.3));
    Report("Window", "first picture of a bare SDL window", screen.SecondsToFirstPicture("pelmora-bare-window"), "s");
}

void FrameRate(const VirtualScreen& screen) {
    const Readings pace = screen.Run("pelmora-probe", "pace");
    // Targets follow the rate the probe measured for the screen: at 60, at least 59 frames in
    // sight and at most 62 out of sight.
    const Target screenRate = AtLeast(pace["screen_rate"] - 1);
    const std::string drawing = "without a graphics card, " + RendererThreads();
    Report("Window", "frames a second on the hub, " + drawing, pace["hub_rate"], "", screenRate);
    Report("Window", "frames a second in a match, " + drawing, pace["match_rate"], "", screenRate);
    Report("Window", "frames a second in a match, out of sight", pace["hidden_rate"], "",
           AtMost(pace["screen_rate"] + 2));
    Report("Window", "share of one core that this takes", pace["hidden_load"] * 100, "%", AtMost(5));

    // CPU of all the threads a shown frame, as a player's machine spends it.
    const Readings copy = screen.Run("pelmora-bare-window", "pace");
    // A load is a share of one core, so dividing by the rate gives processor time a frame: 0.3 of
    // a core at 60 frames a second is 5 ms.
    const double copyMilliseconds = copy["copy_load"] / copy["copy_rate"] * 1000;
    const double hubMilliseconds = pace["hub_load"] / pace["hub_rate"] * 1000;
    Report("Window", "frames a second of a bare window that copies one full-screen picture", copy["copy_rate"], "");
    Report("Window", "CPU a frame of that bare window", copyMilliseconds, "ms");
    Report("Window", "CPU a frame on the hub, against that copy", hubMilliseconds / copyMilliseconds, "x", AtMost(2));
}

void MemoryOverATour(const VirtualScreen& screen) {
    // Taken off the tour's peak below, so that the limit covers what the game adds to a plain
    // window: 60 MB and 130 MB would count as 70.
    const double bare = screen.Run("pelmora-bare-window")["peak_MB"];
    const Readings tour = screen.Run("pelmora-probe", "tour");
    Report("Memory", "peak of a bare SDL window", bare, "MB");
    Report("Memory", "peak over all screens, all stadiums and a match", tour["peak_MB"], "MB");
    Report("Memory", "that peak above the bare window's", tour["peak_MB"] - bare, "MB", AtMost(80));
    Report("Memory", "most stadiums in memory at once", tour["most_stadiums"], "", AtMost(1));
    Report("Memory", "stadiums in memory while none is shown", tour["unshown_stadiums"], "", AtMost(0));
}

void MemoryOverMatches(const VirtualScreen& screen) {
    const Readings matches = screen.Run("pelmora-probe", "matches");
    Report("Memory", "growth over 50 matches in a row: resident", matches["resident_growth_MB"], "MB", AtMost(1));
    Report("Memory", "growth over 50 matches in a row: allocated", matches["heap_growth_MB"], "MB", AtMost(1));
}

void InAWindow(benchmark::State& state, void (*measure)(const VirtualScreen&)) {
    try {
        // The temporary screen lives until the measure returns, and its X server with it.
        for ([[maybe_unused]] auto once : state) measure(VirtualScreen());
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK_CAPTURE(InAWindow, FirstPicture, FirstPicture)->Iterations(1);
BENCHMARK_CAPTURE(InAWindow, FrameRate, FrameRate)->Iterations(1);
BENCHMARK_CAPTURE(InAWindow, MemoryOverATour, MemoryOverATour)->Iterations(1);
BENCHMARK_CAPTURE(InAWindow, MemoryOverMatches, MemoryOverMatches)->Iterations(1);

}  // namespace
}  // namespace pelmora::test
