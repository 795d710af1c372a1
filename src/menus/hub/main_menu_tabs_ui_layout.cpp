/*
 * Builds the tab bar and the plain online-games page. One table drives the bar: each entry becomes
 * a button, and its screen name goes into the list that SelectTab opens from. No tab is opened
 * here; that waits for the component's first frame.
 */
#include "menus/hub/main_menu_tabs_ui.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

struct Tab {
    const char *screen, *icon;
};

// An entry's position is its tab number. The shop must stay at index 3 to match kShopTab, and any
// reordering also shifts which resting size a button gets.
constexpr std::array kTabs{Tab{"OnlineGamesUI", "icons/globe"},       Tab{"SquadUI", "icons/shirt"},
                           Tab{"StadiumUI", "icons/pitch"},           Tab{"CoinShopUI", "icons/shop"},
                           Tab{"AchievementsUI", "icons/medal-gold"}, Tab{"PlayerInfoUI", "icons/user"}};

}  // namespace

void BuildMainMenuTabsUI(Object& root) {
    auto& ui = root.Add<MainMenuTabsUI>();
    // The order matters: SelectTab takes index 0 for a resting button and 1 for the chosen one.
    ui.m_TebBtnSprites = {PictureOf("plate", Style::Dark), PictureOf("plate", Style::Main)};
    const Widget bar = Screen(root).Row(8).At(Anchor::Bottom).Margin(0, 0, 0, 12).SlideIn(0, -180);
    // Button and screen name are added in the same pass, so one index fits both lists.
    for (int number = 0; const auto& [screen, icon] : kTabs) {
        const Widget button = bar.Plate(ON_TAP(ui, SelectTab, number++), Style::Dark).At(Anchor::Bottom);
        button.Padding(0, 0, 0, 14).Icon(icon, 66).Named("img-tabicon");
        ui.m_TabButtons.push_back(button);
        ui.m_TabUIs.emplace_back(screen);
    }
}

void BuildOnlineGamesUI(Object& root) {
    root.Add<OnlineGamesUI>();
    const Widget panel = Screen(root).Panel(Surface::Window).Width(720).Padding(36, 60, 36, 30).PopIn();
    Ribbon(panel, "hub.online", Style::Main);
    EmptyState(panel, "messages/friendly-match", "hub.online-about");
}

}  // namespace pelmora
