/*
 * Starts the real game on an empty data folder and photographs its figures and avatars into PNG
 * files. Photographer does the work through the driver: Pose builds a figure on a stage of its
 * own, Run lets game time pass, and Capture writes the picture and clears the stage away. Avatars
 * take another path, through the game's own AvatarSystem and its texture. main waits for the main
 * menu before the first picture, and its exit code tells whether anything failed on the way.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <stdlib.h>

#include "data/contents.h"
#include "driver/driver.h"
#include "engine/core/random.h"
#include "engine/render/render_target.h"
#include "engine/scene/fault.h"
#include "engine/scene/scene.h"
#include "match/figure/outfit.h"
#include "menus/profile/avatar_system.h"

namespace pelmora {
namespace {

/// A footballer standing on the origin, and with room for a raised foot, a jump and a dive.
const Rect kStandingView = Rect::Around(Vec2(0, 82), Vec2(190, 190));
// Wider than the standing view but drawn at the same pixel size, so figures in clips come out
// smaller than those in the other sheets.
const Rect kMovingView = Rect::Around(Vec2(0, 90), Vec2(250, 250));
constexpr int kFigurePixels = 250;
constexpr int kStripFrames = 8;
constexpr int kRandomAvatars = 20;

/// How a clip is reached: the footballer's state and the trigger, if any, and how long it is shown for.
struct Clip {
    // Also the name of the folder that the clip's frames go into.
    const char* name;
    bool keeper, holding;
    // Goes to the animator as "run-blend"; 0 is used for the clips on the spot.
    float pace;
    // Null where the state alone leads to the clip, as with "idle" and "run".
    const char* trigger;
    float seconds;
};

constexpr Clip kClips[] = {
    {"idle", false, false, 0, nullptr, 2.4f},
    {"run", false, false, 0.55f, nullptr, 0.5f},
    {"sprint", false, false, 1.4f, nullptr, 0.34f},
    {"carry-idle", false, true, 0, nullptr, 2.4f},
    {"carry-run", false, true, 0.55f, nullptr, 0.5f},
    {"carry-sprint", false, true, 1.4f, nullptr, 0.34f},
    {"keeper-stance", true, false, 0, nullptr, 2.4f},
    {"keeper-shuffle", true, false, 0.4f, nullptr, 0.36f},
    {"keeper-hold", true, true, 0, nullptr, 2},
    {"keeper-walk", true, true, 0.4f, nullptr, 0.44f},
    {"keeper-punt", true, true, 0, "pass", 0.7f},
    {"save-up", true, false, 0, "save-up", 0.85f},
    {"save-down", true, false, 0, "save-down", 0.85f},
    {"shoot", false, true, 0, "shoot", 1},
    {"pass", false, true, 0, "pass", 0.7f},
    {"power-shoot", false, true, 0, "power-shoot", 1},
    {"flip-shoot", false, true, 0, "flip-shoot", 1.4f},
    {"rainbow", false, true, 0.55f, "drible-1", 1},
    {"roulette", false, true, 0.55f, "drible-2", 1},
    {"tackle", false, false, 1.4f, "tackle", 0.8f},
    {"celebrate", false, false, 0, "celebrate", 1.3f},
    {"sad", false, false, 0, "sad", 2.4f},
    {"pose-1", false, false, 0, "pose-1", 4.8f},
    {"pose-2", false, false, 0, "pose-2", 4.2f},
    {"pose-3", false, false, 0, "pose-3", 5.4f},
};

void Write(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    const auto png = bitmap.ToPng();
    std::ofstream out(file, std::ios::binary);
    // The flush comes before the check so that an error in writing out the buffer, such as a full
    // disk, is noticed here and not lost in the destructor.
    if (!out.write(reinterpret_cast<const char*>(png.data()), std::ssize(png)).flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::filesystem::path Numbered(const char* folder, int number, const std::string& name) {
    // Two digits keep the files in number order when sorted by name, up to 99: "02" comes before
    // "10".
    return std::filesystem::path(folder) / fmt::format("{:02} {}.png", number, name);
}

/// Draws the game's own figures and avatars, one picture to a file, for tools/sheets/lay_out.py to put side by side.
class Photographer {
public:
    Photographer(Driver& driver, std::filesystem::path folder) : m_Driver(driver), m_Folder(std::move(folder)) {}

    void Kits() {
        for (int kit = 0; kit < std::ssize(m_Contents.m_Kits); ++kit) {
            // The same footballer, slot and pose throughout, so that only the kit differs between
            // pictures.
            Shoot({.kit = kit, .footballer = 3, .slot = 1}, "pose-2", 0.3f,
                  Numbered("kits", kit, m_Contents.m_Kits[kit].m_TitleEnglish));
        }
    }

    void Footballers() {
        for (int footballer = 0; footballer < std::ssize(m_Contents.m_Players); ++footballer) {
            const item::Player& player = m_Contents.m_Players[footballer];
            Shoot({.kit = 0, .footballer = footballer, .slot = 1}, "pose-1", 0.3f,
                  Numbered("footballers", footballer, player.m_TitleEnglish));
        }
    }

    void Accessories() {
        const auto& all = m_Contents.m_Accessories;
        // Starts at 1, so the accessory at index 0 gets no picture.
        for (int accessory = 1; accessory < std::ssize(all); ++accessory) {
            const AccessoryType type = all[accessory].m_Type;
            // Gloves go on slot 0, which Shoot() takes for a goalkeeper; everything else is shown
            // on slot 1.
            Outfit outfit{.kit = 5, .footballer = 4, .slot = type == AccessoryType::glove ? 0 : 1};
            // Indexed by the accessory's type, so the order has to match the values of
            // AccessoryType.
            int* const worn[] = {&outfit.glove, &outfit.shoe, &outfit.arm, &outfit.wrist};
            *worn[static_cast<int>(type)] = accessory;
            Shoot(outfit, "pose-3", 0.3f, Numbered("accessories", accessory, all[accessory].m_TitleEnglish));
        }
    }

    void Clips() {
        for (const Clip& clip : kClips) {
            for (int frame = 0; frame < kStripFrames; ++frame) {
                const Outfit outfit{.kit = 12, .footballer = clip.keeper ? 0 : 4, .slot = clip.keeper ? 0 : 1};
                // Each frame gets a new figure that plays from the start, since Capture() destroys
                // the one before.
                Pose(outfit, clip, kMovingView);
                // The eight moments are evenly spaced and leave out the end: a clip of 2.4 seconds
                // is taken at 0, 0.3, 0.6 and so on to 2.1. In a repeating clip the end would show
                // the first frame again.
                Run(clip.seconds * static_cast<float>(frame) / kStripFrames);
                Capture(std::filesystem::path("clips") / clip.name / fmt::format("{}.png", frame));
            }
        }
    }

    void Avatars(std::uint64_t seed) {
        // One generator serves all the avatars, so changing the number of layers or parts changes
        // the ones drawn later, even with the same seed.
        Random random(seed);
        AvatarSystem& avatars = *AvatarSystem::m_Main;
        for (int number = 0; number < kRandomAvatars; ++number) {
            AvatarPartNumbers parts{};
            for (int layer = 0; layer < kAvatarLayers; ++layer) {
                parts[layer] = random.Int(0, static_cast<int>(m_Contents.m_AvatarPartList[layer].m_Parts.size()));
            }
            avatars.Dress(parts);
            // All avatars share this one texture, so each has to be written before the next
            // Dress().
            Write(avatars.renderTexture->Capture(), m_Folder / Numbered("avatars", number, "avatar"));
        }
    }

private:
    /// A figure of its own, in the state that leads to the clip, which has just been triggered.
    void Pose(const Outfit& outfit, const Clip& clip, const Rect& view) {
        Object& stage = SceneRoot().AddChild("sheet");
        // Kept for Capture(), which has to follow each Pose() before the next one; otherwise the
        // old figure would stay in the scene.
        m_Stage = stage;
        m_Target = stage.Add<RenderTarget>(view, kFigurePixels, kFigurePixels);
        const PlayerBody& body = CreateFigure(outfit, stage);
        body.m_Animator->SetBool("is-goalkeeper", clip.keeper);
        body.m_Animator->SetBool("hold-ball", clip.holding);
        body.m_Animator->SetFloat("run-blend", clip.pace);
        // Settles into the footballer's state before the clip starts.
        Run(0.5f);
        if (clip.trigger) body.m_Animator->SetTrigger(clip.trigger);
    }

    void Shoot(const Outfit& outfit, const char* trigger, float seconds, const std::filesystem::path& file) {
        // Pose() reads neither the name nor the seconds of a clip, so both are left blank here.
        Pose(outfit, {"", outfit.slot == 0, false, 0, trigger, 0}, kStandingView);
        Run(seconds);
        Capture(file);
    }

    void Capture(const std::filesystem::path& file) {
        Write(m_Target->Capture(), m_Folder / file);
        m_Stage->Destroy();
        // Lets a frame pass after the stage is destroyed, before another is built.
        m_Driver.Frame();
    }

    // Game time passes only through the driver, so a picture is taken at a set moment of the
    // animation.
    void Run(float seconds) { m_Driver.Wait(seconds); }

    Driver& m_Driver;
    std::filesystem::path m_Folder;
    Handle<Object> m_Stage;
    Handle<RenderTarget> m_Target;
    const Contents& m_Contents = Shared<Contents>();
};

}  // namespace
}  // namespace pelmora

int main(int argc, char** argv) {
    std::string folder = "sheets";
    pelmora::Driver::Options options;
    CLI::App arguments("Draws every kit, footballer, accessory and clip on the game's figure, and random avatars");
    arguments.add_option("--out", folder, "Where the pictures go, a folder to a sheet")->capture_default_str();
    arguments.add_option("--seed", options.game.seed, "The seed of the random avatars");
    CLI11_PARSE(arguments, argc, argv);

    // A new player of its own, so that no save decides what is drawn.
    std::string dataFolder = std::filesystem::temp_directory_path() / "pelmora-sheets-XXXXXX";
    // mkdtemp writes the name it found over the six X's, so dataFolder holds the real path from
    // here on.
    if (!mkdtemp(dataFolder.data())) {
        engine::LogError("cannot make a data folder in {}", std::filesystem::temp_directory_path().string());
        return 1;
    }
    options.game.dataFolder = dataFolder;
    int status = 0;
    try {
        // Lives inside the try block, so the game has shut down before its data folder is removed,
        // after an error as well.
        pelmora::Driver driver(options);
        // The avatar system and the scene are used straight after this, so the game has to be up
        // first.
        driver.Until("MainMenuUI");
        pelmora::Photographer photographer(driver, folder);
        photographer.Kits();
        photographer.Footballers();
        photographer.Accessories();
        photographer.Clips();
        photographer.Avatars(options.game.seed);
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        status = 1;
    }
    std::filesystem::remove_all(dataFolder);
    // Faults that the engine counted without throwing also give exit code 1, even if every picture
    // was written.
    return status != 0 || engine::FaultCount() > 0;
}
