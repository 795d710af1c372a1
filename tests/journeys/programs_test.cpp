/*
 * Runs the built programs as child processes through the shell and judges them by exit code and by
 * what they print. Each run takes its data folder and settings file from m_Options, so runs within
 * one test see what earlier ones left on disk. The asset test first moves to a private copy of the
 * installation, because it damages the files it starts from.
 */
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/core/data_file.h"
#include "engine/storage/files.h"
#include "support/journey_test.h"

namespace pelmora::test {
namespace {

using testing::HasSubstr;

struct Outcome {
    int status;
    std::string output;
};

class ProgramsTest : public JourneyTest {
protected:
    Outcome RunProgram(const std::string& program, const std::string& input = "") const {
        // The temporary stream closes at the end of this statement, so the input is complete on
        // disk before the shell opens it.
        std::ofstream(m_Folder.Path() + "/input") << input;
        // Without the display variables the game finds no display even on a desktop. Errors join
        // the normal output, so one string holds both.
        const std::string command = fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR '{1}' --data-dir '{2}' "
            "--settings '{3}' <'{0}/input' 2>&1",
            m_Folder.Path(), m_Programs + program, m_Options.game.dataFolder, m_Options.game.settingsFile);
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        // An int keeps EOF apart from a byte of value 255. Reading to the end before pclose also
        // lets the child finish writing.
        for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
        const int status = pclose(pipe);
        return {WEXITSTATUS(status), output};
    }

    void ExpectOneLineAndFailure(const char* cause) const {
        const auto [status, output] = RunProgram("pelmora");
        EXPECT_EQ(status, 1);
        EXPECT_THAT(output, HasSubstr(cause));
        // Counting newlines rejects any extra message beside the expected cause.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }

    /// From now on the game runs from a copy, whose assets the test may spoil. Returns their folder.
    std::string InstallCopy() {
        namespace fs = std::filesystem;
        const std::string original = std::exchange(m_Programs, m_Folder.Path() + "/bin/");
        // The folder must exist first, or the copy below would have no directory to go into.
        // Program and assets keep their places side by side.
        fs::create_directory(m_Programs);
        fs::copy(original + "pelmora", m_Programs);
        fs::copy(AssetPath(""), m_Folder.Path() + "/assets", fs::copy_options::recursive);
        return m_Folder.Path() + "/assets/";
    }

    std::string m_Programs = AssetPath("../bin/");
};

// A display is missing in all three runs and only one line may appear, so the later two also prove
// that the data folder and the settings are checked before the display.
TEST_F(ProgramsTest, TheGameNamesWhatKeepsItFromStarting) {
    ExpectOneLineAndFailure("no display");
    Start();
    ExpectOneLineAndFailure(m_Options.game.dataFolder.c_str());
    Close();
    std::ofstream(m_Options.game.settingsFile) << R"({"webRootUrl": 5})";
    ExpectOneLineAndFailure("settings.json: .webRootUrl");
}

TEST_F(ProgramsTest, ABadAssetFileStopsTheStartAndIsNamed) {
    const struct {
        // The first occurrence of `sound` becomes `spoilt`: a count of 3 would turn into -3.
        const char *file, *sound, *spoilt, *cause;
    } cases[] = {
        {"catalogue/kits.json", "PlayerBody", "Nobody", "kits.json: there is no template named"},
        {"catalogue/timers.json", "time-daily-reward", "other", "timers.json: expected the timer"},
        {"catalogue/pitch.json", "netDepth", "depth", "pitch.json: the field \"netDepth\""},
        {"catalogue/stands.json", "\"count\": ", "\"count\": -", "stands.json: .arena[0]"},
        {"ui/messages.json", "\"texts\": ", "\"texts\": -", "messages.json: .texts"},
        {"ui/curves.json", "m_AnimInCurve_2", "other", "curves.json: the field"},
        {"animation/footballer/kicking.json", "{", "", "kicking.json: not valid JSON"},
        {"effects/goal.json", "\"life\"", "\"age\"", "goal.json: [0]"},
        {"Languages/EN_Main.xml", "</entries>", "", "EN_Main.xml"},
        {"Languages/EN_Main.xml", "{}", "{}{}", "the EN text"},
    };
    const std::string assets = InstallCopy();
    for (const auto& [file, sound, spoilt, cause] : cases) {
        const std::string good = ReadFile(assets + file).value();
        // If the asset no longer contains `sound`, replace throws for the npos position, so an
        // outdated case cannot pass unnoticed.
        std::ofstream(assets + file) << std::string(good).replace(good.find(sound), std::strlen(sound), spoilt);
        ExpectOneLineAndFailure(cause);
        // Restored, so that the next case fails through its own file alone.
        std::ofstream(assets + file) << good;
    }
    std::filesystem::remove(assets + "effects/rain.json");
    ExpectOneLineAndFailure("rain.json: the file is missing");
}

TEST_F(ProgramsTest, TheDriverAnswersEachLineAndTheGameSavesWhenItQuits) {
    const auto [status, output] = RunProgram("pelmora-drive",
                                             "screens\ntap Nothing\nwait soon\nset DataStorage.m_KitNumber 1\n"
                                             "set DataStorage.Coin \"many\"\nquit\n");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, HasSubstr(R"({"ok":true,"scene":"StartUp","screens":["SplashUI"]})"));
    EXPECT_THAT(output, HasSubstr(R"({"error":"Nothing is not shown","ok":false})"));

    // A second process reads back what the first one saved: the kit number was kept, while the
    // text given for Coin left the number as it was.
    const std::string state = RunProgram("pelmora-drive", "state\n").output;
    EXPECT_THAT(state, HasSubstr(R"("m_KitNumber":1,)"));
    EXPECT_THAT(state, HasSubstr(R"("Coin":250,)"));
}

}  // namespace
}  // namespace pelmora::test
