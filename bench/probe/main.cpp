// The game in a real window, played by a script. It tells its figures to the benchmark that started it.

#include <SDL.h>
#include <malloc.h>

#include "app/window_loop.h"
#include "engine/audio/audio.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "every_screen.h"
#include "match/soccer_game_control.h"
#include "menus/backdrop/main_menu_fields_control.h"
#include "process.h"
#include "support/seeded_match.h"
#include "support/temporary_folder.h"

namespace pelmora::test {
namespace {

// Its constructor opens the window and the sound and plays on to the bare hub. Each public method
// is a script that starts from there and prints its figures with Tell.
class Probe {
public:
    Probe() {
        Shared<Renderer>().OpenWindow("Pelmora", FindPicture("brand/icon"));
        Shared<Audio>().Open();
        m_Driver.SetAutoplay(true);
        while (m_Driver.SceneName() != kMenuScene) Watch(0.2f);
        ShowBareHub(m_Driver);
    }

    // Goes once through every screen, every stadium behind the menu and a short-cut look at one
    // match. The peak is read after all of these, as it covers the life of the process.
    void Tour() {
        for (const ScreenToOpen& screen : EveryScreen()) {
            LoadScene(screen.scene);
            Watch(0.1f);
            screen.open();
            // Four short looks rather than one long one, because Watch draws a single frame
            // however long it plays.
            for (int look = 0; look < 4; ++look) Watch(0.2f);
        }
        LoadScene(kMenuScene);
        Watch(0.1f);
        for (int stadium = 0; stadium < Stadiums(); ++stadium) {
            MainMenuFieldsControl::m_Main->SetField(stadium);
            Watch(0.2f);
        }
        PlayMatch(0, 0.3f);
        Tell("peak_MB", PeakMegabytes());
        Tell("most_stadiums", m_MostStadiums);

        // Leaves the stadiums behind and draws four frames before counting, since it is drawn
        // frames that let pictures go. What is still held then is the figure.
        LoadScene(kStartUpScene);
        for (int look = 0; look < 4; ++look) Watch(0.02f);
        Tell("unshown_stadiums", Shared<Renderer>().TransientTextures());
    }

    /// The first fifty matches fill the caches: every stadium, and the first level-up with its pop-up and sound.
    /// Growth is counted over the fifty after them.
    void Matches() {
        constexpr int kMatches = 50;
        const auto play = [this](int count) {
            // Goes round the stadiums: with six of them, match 6 is played in stadium 0 again.
            for (int number = 0; number < count; ++number) PlayMatch(number % Stadiums(), 20);
        };
        play(kMatches);
        // The baseline is read between the two rounds, back in the menu, and the second reading is
        // taken at the same point of a round.
        const double resident = ResidentMegabytes(), heap = HeapMegabytes();
        play(kMatches);
        Tell("resident_growth_MB", ResidentMegabytes() - resident);
        Tell("heap_growth_MB", HeapMegabytes() - heap);
    }

    void Pace() {
        Tell("screen_rate", Shared<Display>().refreshRate);
        RunInRealTime("hub_rate", "hub_load");
        EnterMatchScene(m_Driver);
        m_Driver.Wait(5);
        RunInRealTime("match_rate", "match_load");
        // The match is not left, so the last pair of figures is that of a running match whose
        // window is hidden.
        SDL_HideWindow(SDL_GL_GetCurrentWindow());
        RunInRealTime("hidden_rate", "hidden_load");
    }

private:
    static int Stadiums() { return static_cast<int>(Shared<Contents>().m_Stadiums.size()); }

    static double HeapMegabytes() {
        const auto heap = mallinfo2();
        // Bytes in use, with the large blocks that malloc maps singly and uordblks leaves out.
        // Freed memory that the allocator keeps does not count here, though it may still be
        // resident.
        return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
    }

    /// Plays on and draws the last frame only. Pictures leave memory by frames drawn, so they stay longer than in play.
    void Watch(float seconds) {
        m_Driver.Wait(seconds);
        Draw();
    }

    void Draw() {
        m_Driver.TheGame().Present();
        m_MostStadiums = std::max(m_MostStadiums, Shared<Renderer>().TransientTextures());
    }

    /// From the menu through a whole match and its end screen, and back.
    void PlayMatch(int stadium, float secondsBetweenPictures) {
        // The shared data outlives a match, so all three are set anew before the scene is entered.
        Shared<GameplayData>().m_FieldNum = stadium;
        Shared<GameplayData>().m_GameMode = GameModes::Singleplayer;
        Shared<GameplayData>().m_GameEnded = false;
        EnterMatchScene(m_Driver);
        const auto isAtABreak = [this] { return m_Driver.IsShown("HalfTimeUI") || m_Driver.IsShown("SoccerEndUI"); };
        // Draws after each wait, be it for a break or for the time between pictures, and goes
        // round until the end screen shows.
        while (!m_Driver.IsShown("SoccerEndUI")) {
            m_Driver.WaitFor(isAtABreak, secondsBetweenPictures);
            Draw();
            if (!m_Driver.IsShown("HalfTimeUI")) continue;
            // Nobody is there to close the half-time screen. Left open, it would satisfy
            // isAtABreak at once, and the match would not get on.
            UISystem::RemoveUI("HalfTimeUI");
            SoccerGameControl::m_Main->ContinueHalfTime();
            m_Driver.Frame();
        }
        Watch(2);
        LoadScene(kMenuScene);
        Watch(1);
    }

    // Tells frames a second and CPU seconds a second: 120 frames and 0.5 s of CPU in 2 s give 60
    // and 0.25. The load can pass 1, as it adds up all threads.
    void RunInRealTime(const char* rateName, const char* loadName) {
        constexpr double kSettlingSeconds = 0.5, kSeconds = 2;
        FramePacer pacer;
        const auto run = [&](double seconds) {
            int frames = 0;
            for (const double end = WallSeconds() + seconds; WallSeconds() < end; ++frames) {
                RunWindowFrame(m_Driver.TheGame(), pacer);
            }
            return frames;
        };
        // The frames of this first run are dropped, but the pacer carries over, so the measured
        // run starts with a settled one.
        run(kSettlingSeconds);
        const double start = WallSeconds(), used = ProcessSeconds();
        const int frames = run(kSeconds);
        // Divides by the time that really passed, since the last frame may end after the two
        // seconds are up.
        Tell(rateName, frames / (WallSeconds() - start));
        Tell(loadName, (ProcessSeconds() - used) / (WallSeconds() - start));
    }

    TemporaryFolder m_Folder;
    Driver m_Driver{OfflineOptions(m_Folder.Path())};
    int m_MostStadiums = 0;
};

}  // namespace
}  // namespace pelmora::test

int main(int argc, char** argv) {
    using pelmora::test::Probe;
    // A process runs one script on a Probe of its own, so the peak memory that the tour tells
    // holds nothing of the other scripts.
    const std::map<std::string, void (Probe::*)()> scripts{
        {"tour", &Probe::Tour}, {"matches", &Probe::Matches}, {"pace", &Probe::Pace}};
    const auto script = scripts.find(argc == 2 ? argv[1] : "");
    // Checked before a Probe is built, so a wrong call opens no window.
    if (script == scripts.end()) {
        std::fputs("usage: pelmora-probe tour | matches | pace\n", stderr);
        return 2;
    }
    (Probe().*script->second)();
}
