/*
 * Runs the squad screen, where footballers are placed, bought and upgraded and kits are chosen. A
 * tap on an owned footballer puts him in the selected slot; a tap on another enters purchase mode
 * and keeps his number in m_TempItemsNum. UpdatePlayerInfo reads the mode, the slot and that
 * number to fill either the purchase panel or the detail area, so it has to run after they change.
 * Cards carry an item's position in m_Contents, not its place in the sorted list.
 */
#include "menus/squad/squad_ui.h"

#include <algorithm>

#include "data/sound_gallery.h"
#include "menus/squad/wear_kit.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

// One step for each strength row, in the order of m_PowerBase and of the rows in the layout.
constexpr std::array<float, SquadUI::kStrengths> kStrengthPerLevel{0.05f, 0.02f, 0.03f};
constexpr Color kOtherSlotTint = Color::Grey(0.3f);

// The price grows with the stored level: 5 gems at level 0, 20 at level 3.
Price UpgradePrice(const item::Player& footballer) {
    constexpr int kGemsPerLevel = 5;
    return {Currency::Gems, kGemsPerLevel * (footballer.m_ItemLevel + 1)};
}

/// Cuts off the fraction, but does not let a float's error turn 0.53 into 52.
int Percent(float share) {
    constexpr float kFloatError = 0.001f;
    return static_cast<int>(share * 100 + kFloatError);
}

const std::string& TechniqueOf(const item::Player& footballer) {
    return InLanguage(footballer.m_TechniqueTitle, footballer.m_TechniqueTitleEnglish);
}

/// What has been bought comes first.
template <class Item>
std::vector<const Item*> InListOrder(std::vector<Item>& items) {
    std::vector<const Item*> sorted;
    for (Item& item : items) {
        // The position is noted before sorting, because a card passes it back on a tap and it must
        // still find the item in m_Contents.
        item.m_ItemDefaultIndex = static_cast<int>(sorted.size());
        sorted.push_back(&item);
    }
    // False sorts before true, so unlocked items lead. Within both groups m_ItemIndex decides, and
    // equal ones keep their stored order.
    std::ranges::stable_sort(sorted, {},
                             [](const Item* item) { return std::pair(!item->m_Unlocked, item->m_ItemIndex); });
    return sorted;
}

}  // namespace

// m_List is read here, so code that opens the screen can choose the first list by setting it
// beforehand.
void SquadUI::OnFirstFrame() {
    SelectSlot(0);
    m_List == kKits ? BtnKits() : BtnCharacters();
}

// Names and heads are reread from the saved squad here, so Field need not update them.
void SquadUI::OnLateFrame() {
    for (int slot = 0; slot < kSquadSize; ++slot) {
        const auto& footballer = m_Contents.m_Players.at(m_DataStorage.m_PlayersNumber[slot]);
        m_PlayerNames[slot]->SetText(TitleOf(footballer));
        m_PlayerHeads[slot]->picture = footballer.m_Icon;
    }
}

bool SquadUI::IsInUse(int number) const {
    if (m_List == kKits) return number == m_DataStorage.m_KitNumber;
    return std::ranges::count(m_DataStorage.m_PlayersNumber, number) > 0;
}

// Must run before cards are added: it clears the old ones and sets m_List, by which IsInUse tells
// a kit number from a footballer's.
void SquadUI::BeginList(List list) {
    m_List = list;
    ShowChosenTab(m_ListTabs, list);
    RemoveButtons();
    m_ItemsPanel->ScrollToStart();
}

void SquadUI::BtnCharacters() {
    BeginList(kFootballers);
    for (const auto* footballer : InListOrder(m_Contents.m_Players)) {
        AddButton(m_PlayerItemButton, *footballer, footballer->m_Icon, footballer->m_ItemDefaultIndex,
                  {*this, &SquadUI::SelectPlayer});
    }
}

void SquadUI::BtnKits() {
    // Kits concern no single slot, so the dimming done by BtnSelectTeamPlayer is undone.
    for (const auto& image : m_PlayerImages) image->color = kWhite;
    BeginList(kKits);
    for (const auto* kit : InListOrder(m_Contents.m_Kits)) {
        const Object& card =
            AddButton(m_KitItemButton, *kit, kit->m_ShirtIcon, kit->m_ItemDefaultIndex, {*this, &SquadUI::SelectKit});
        UISystem::FindImage(card, "img-crest")->picture = kit->m_Icon;
    }
}

void SquadUI::BtnAccessories() {
    m_AccessoryPanel->SetActive(true);
    m_AccessoryPanel->UpdateButtonList();
}

void SquadUI::CloseAccessories() {
    m_AccessoryPanel->SetActive(false);
}

void SquadUI::BtnSelectTeamPlayer(int slot) {
    for (const auto& image : m_PlayerImages) image->color = image == m_PlayerImages.at(slot) ? kWhite : kOtherSlotTint;
    SelectSlot(slot);
}

void SquadUI::BtnPlayerNext() {
    SelectSlot((m_TeamPlayerSelectNum + 1) % kSquadSize);
}

void SquadUI::BtnPlayerPrevious() {
    // Adding kSquadSize keeps the left side of % from going negative: slot 0 leads to the last
    // slot, where a plain -1 would stay -1.
    SelectSlot((m_TeamPlayerSelectNum + kSquadSize - 1) % kSquadSize);
}

void SquadUI::SelectSlot(int slot) {
    m_TeamPlayerSelectNum = slot;
    for (const auto& ring : m_PlayerSelectRings) ring->SetActive(ring == m_PlayerSelectRings.at(slot));
    // Comes last because it looks up the footballer through the slot just stored.
    UpdatePlayerInfo();
}

item::Player& SquadUI::SelectedFootballer() const {
    return m_Contents.m_Players.at(m_DataStorage.m_PlayersNumber.at(m_TeamPlayerSelectNum));
}

bool SquadUI::SelectPlayer(int number, int /*secondNumber*/) {
    if (m_Contents.m_Players.at(number).Owned()) {
        Field(number);
    } else {
        m_PurchasePlayerPanel->SetActive(true);
        // The mode and the number must both be set before UpdatePlayerInfo below, which shows the
        // footballer on offer by them.
        m_PurchaseMode = true;
        m_TempItemsNum = number;
    }
    UpdatePlayerInfo();
    SoundGallery::PlaySound("button32");
    return true;
}

/// Puts a footballer in the selected slot; if he plays in another, the two change places.
void SquadUI::Field(int number) {
    SquadNumbers& squad = m_DataStorage.m_PlayersNumber;
    // With squad 2, 5, 7 and slot 0 selected, fielding 7 first gives 7, 5, 7 and keeps 2 as
    // replaced. The loop then finds the second 7 and turns the squad into 7, 5, 2. If he already
    // stands in the selected slot, he is only drawn again.
    const int replaced = std::exchange(squad.at(m_TeamPlayerSelectNum), number);
    for (int slot = 0; slot < kSquadSize; ++slot) {
        if (squad[slot] != number) continue;
        if (slot != m_TeamPlayerSelectNum) squad[slot] = replaced;
        // The backdrop gets the new numbers before it is told to create the player of that slot.
        SquadCustomize::Own().m_PlayerNums = squad;
        SquadCustomize::Own().CreatePlayer(slot);
    }
}

void SquadUI::PurchaseSoccerPanelPlayer() {
    if (!m_PurchaseMode) return;
    // When coins are short the panel stays open behind the question, and the purchase mode stays
    // on.
    if (!RequireFunds(InCoins(m_Contents.m_Players.at(m_TempItemsNum)), {*this, &SquadUI::ShowStore})) return;
    PurchaseSoccerPlayer();
    BtnBack();
}

void SquadUI::PurchaseSoccerPlayer() {
    auto& footballer = m_Contents.m_Players.at(m_TempItemsNum);
    // Field runs inside Purchase, before the save, so the new place in the squad is saved too. The
    // list is rebuilt because the footballer now belongs among the unlocked ones.
    if (Purchase(footballer, InCoins(footballer), kItemXP, [this] { Field(m_TempItemsNum); })) BtnCharacters();
}

void SquadUI::BtnBack() {
    m_PurchasePlayerPanel->SetActive(false);
    // The mode must end before UpdatePlayerInfo, or that would fill the purchase panel again
    // instead of the detail area.
    m_PurchaseMode = false;
    UpdatePlayerInfo();
}

bool SquadUI::SelectKit(int number, int /*secondNumber*/) {
    const auto& kit = m_Contents.m_Kits.at(number);
    if (kit.Owned()) {
        WearKit(number);
        ShowCheck(number);
    } else {
        Offer(kit, kit.m_ShirtIcon, number, InGems(kit), {*this, &SquadUI::PurchaseKit});
    }
    SoundGallery::PlaySound("button32");
    return true;
}

bool SquadUI::PurchaseKit() {
    auto& kit = m_Contents.m_Kits.at(m_TempItemsNum);
    if (Purchase(kit, InGems(kit), kItemXP, [this] { WearKit(m_TempItemsNum); })) BtnKits();
    return true;
}

void SquadUI::BtnUpgradeLevel() {
    auto& footballer = SelectedFootballer();
    if (footballer.m_ItemLevel >= item::Player::kMaxLevel) return;
    const Price price = UpgradePrice(footballer);
    if (!RequireFunds(price, {*this, &SquadUI::ShowStore})) return;
    // The result can be ignored, since RequireFunds has just found the balance large enough for
    // the same price.
    Pay(price);
    // Only the step that reaches the top level counts, so a footballer adds to the achievement
    // once; the check above stops further upgrades.
    if (++footballer.m_ItemLevel == item::Player::kMaxLevel) {
        m_Contents.m_Achievements[achievement::kFullUpgrades].AddCount();
    }
    m_DataStorage.SaveData();
    UpdatePlayerInfo();
}

void SquadUI::UpdatePlayerInfo() {
    if (m_PurchaseMode) {
        const auto& footballer = m_Contents.m_Players.at(m_TempItemsNum);
        const Object& panel = *m_PurchasePlayerPanel;
        // The purchase panel's bars are the second half of m_PlayerPowerBars, hence the offset.
        ShowStrengths(footballer, kStrengths);
        m_UpgradeButton->SetActive(false);
        UISystem::FindImage(panel, "img-player")->picture = footballer.m_Icon;
        UISystem::FindText(panel, "text-player-name")->SetText(TitleOf(footballer));
        UISystem::FindText(panel, "text-player-technique")->SetText(TechniqueOf(footballer));
        UISystem::FindText(panel, "text-player-price")->SetNumber(footballer.m_PriceInCoin);
        return;
    }
    const auto& footballer = SelectedFootballer();
    const bool upgradable = footballer.m_ItemLevel < item::Player::kMaxLevel;
    ShowStrengths(footballer, 0);
    m_UpgradeButton->SetActive(upgradable);
    m_TopLevelMark->SetActive(!upgradable);
    m_PlayerName->SetText(TitleOf(footballer));
    m_PlayerIcon->picture = footballer.m_Icon;
    m_PlayerTechnique->SetText(TechniqueOf(footballer));
    m_LevelUpPrice->SetNumber(UpgradePrice(footballer).amount);
    // Levels are stored from 0 and shown from 1.
    m_PlayerLevel->SetNumber(footballer.m_ItemLevel + 1);
}

void SquadUI::ShowStrengths(const item::Player& footballer, int firstBar) {
    for (int row = 0; row < kStrengths; ++row) {
        const float step = kStrengthPerLevel[row];
        // A base of 0.5 at level 2 with a step of 0.05 gives 0.6: the front bar fills to 0.6, the
        // one behind to 0.65, and the text says 60.
        const float value = footballer.m_PowerBase[row] + step * static_cast<float>(footballer.m_ItemLevel);
        const PlayerPowersBar& bar = *m_PlayerPowerBars.at(firstBar + row);
        bar.m_Bar->fillAmount = Clamp01(value);
        bar.m_SecondBar->fillAmount = Clamp01(value + step);
        bar.m_CountText->SetNumber(Percent(value));
    }
}

void SquadUI::BtnExit() {
    UISystem::ShowOnly("MainMenuUI");
    SoundGallery::PlaySound("pop1");
}

}  // namespace pelmora
