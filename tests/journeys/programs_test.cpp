#include <cstdio>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/core/data_file.h"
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
        std::ofstream(m_Folder.Path() + "/input") << input;
        const std::string command = fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='{0}' '{1}' --data-dir '{2}' "
            "--settings '{3}' <'{0}/input' 2>&1",
            m_Folder.Path(), AssetPath("../bin/" + program), m_Options.game.dataFolder, m_Options.game.settingsFile);
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
        const int status = pclose(pipe);
        return {WEXITSTATUS(status), output};
    }

    void ExpectOneLineAndFailure(const char* cause) const {
        const auto [status, output] = RunProgram("pelmora");
        EXPECT_EQ(status, 1);
        EXPECT_THAT(output, HasSubstr(cause));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
};

TEST_F(ProgramsTest, TheGameNamesWhatKeepsItFromStarting) {
    ExpectOneLineAndFailure("no display");
    Start();
    ExpectOneLineAndFailure(m_Options.game.dataFolder.c_str());
    Close();
    std::ofstream(m_Options.game.settingsFile) << R"({"webRootUrl": 5})";
    ExpectOneLineAndFailure("settings.json: .webRootUrl");
}

TEST_F(ProgramsTest, TheDriverAnswersEachLineAndTheGameSavesWhenItQuits) {
    const auto [status, output] = RunProgram("pelmora-drive",
                                             "screens\ntap Nothing\nwait soon\nset DataStorage.m_KitNumber 1\n"
                                             "set DataStorage.Coin \"many\"\nquit\n");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, HasSubstr(R"({"ok":true,"scene":"StartUp","screens":["SplashUI"]})"));
    EXPECT_THAT(output, HasSubstr(R"({"error":"Nothing is not shown","ok":false})"));

    const std::string state = RunProgram("pelmora-drive", "state\n").output;
    EXPECT_THAT(state, HasSubstr(R"("m_KitNumber":1,)"));
    EXPECT_THAT(state, HasSubstr(R"("Coin":250,)"));
}

}  // namespace
}  // namespace pelmora::test
