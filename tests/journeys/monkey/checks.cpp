/*
 * Looks over the running game for states that no player should meet and throws a Finding at the
 * first one. CheckGame tests the balances and then the screen stack, so a bad balance is reported
 * before any trouble with the screens. IsAtHub only answers a question and has no Finding of its
 * own.
 */
#include "journeys/monkey/checks.h"

#include <algorithm>

#include "data/data_storage.h"
#include "data/scene_names.h"
#include "engine/canvas/canvas_system.h"
#include "ui/ui_system.h"

namespace pelmora::test {
namespace {

constexpr int kMostCoins = 20'000'000, kMostOfAnythingElse = 200'000;
constexpr std::size_t kMostScreens = 40;

void CheckAmount(const char* what, int amount, int most = kMostOfAnythingElse) {
    // Both ends are allowed: 0 and most pass, -1 and most + 1 throw.
    if (amount < 0 || amount > most) throw Finding(fmt::format("the player has {} {}", amount, what));
}

void CheckBalances() {
    const auto& storage = Shared<DataStorage>();
    CheckAmount("coins", storage.Coin, kMostCoins);
    CheckAmount("gems", storage.Gem);
    CheckAmount("experience", storage.m_PlayerXP);
    CheckAmount("spins", storage.m_RewardWheelCount);
    CheckAmount("boxes", storage.m_RandomReward);
    for (const int count : storage.PowerCounts) CheckAmount("of a power", count);
}

/// Pop-ups and dialogs may lie over others of their kind.
bool IsPassing(const Object& screen) {
    return screen.tag == "PopUp" || screen.name.starts_with("UIMessage") || screen.name == "XPUpUi" ||
           screen.name == "LevelUpUI";
}

void CheckScreens() {
    const auto& stack = UISystem::m_Main->m_UIStack;
    // Pop-ups count here too, although the loop below leaves them out: 40 entries pass, 41 don't.
    if (stack.size() > kMostScreens) throw Finding("screens pile up");
    std::vector<std::string_view> names;
    for (const auto& screen : stack) {
        if (!screen || IsPassing(*screen)) continue;
        if (std::ranges::count(names, screen->name) > 0) throw Finding(screen->name + " is open twice");
        names.push_back(screen->name);
    }
    const Scene& scene = Shared<Scene>();
    // Pop-ups alone don't count as a screen, and while a scene loads the stack may be empty.
    if (names.empty() && scene.Name() == kMenuScene && !scene.IsLoading()) throw Finding("the menu shows no screen");
}

}  // namespace

void CheckGame() {
    CheckBalances();
    CheckScreens();
}

// Asks whether a tap could reach BtnExit, so a dialog lying over that button makes the answer
// false.
bool IsAtHub() {
    const Object* hub = UISystem::FindOpenUIByName("MainMenuUI");
    const auto* exit = hub ? hub->Find<Button>("BtnExit") : nullptr;
    return exit && Shared<CanvasSystem>().ReachablePoint(*exit);
}

}  // namespace pelmora::test
