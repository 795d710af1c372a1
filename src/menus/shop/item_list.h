#pragma once

#include <span>
#include <vector>

#include "data/data_storage.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/templates.h"
#include "menus/shop/purchase.h"
#include "ui/kit/widget.h"
#include "ui/widgets/item_list_button.h"

namespace pelmora {

/// A screen or panel that lists catalogue items to choose from and to buy.
class ItemList : public Component {
public:
    Contents& m_Contents = Shared<Contents>();
    DataStorage& m_DataStorage = Shared<DataStorage>();

    Handle<ScrollView> m_ItemsPanel;
    std::vector<Handle<ItemListButton>> m_Buttons;
    /// The catalogue number of the item being bought.
    int m_TempItemsNum = 0;

    bool ShowStore(int tab);

protected:
    /// Whether the player is using that item of the list shown, which frames its card.
    virtual bool IsInUse(int number) const = 0;

    static void ShowChosenTab(std::span<const Handle<Image>> tabs, int chosen);

    void RemoveButtons();
    /// Adds the item's card, named "BtnClicked:<number>".
    Object& AddButton(const Template& card, const ScriptableObjBase& item, Picture icon, int number,
                      Callback<int, int> select);

    /// Lists a catalogue list in its own order.
    template <class Items>
    void ShowList(const Template& card, const Items& items, const Callback<int, int>& select) {
        RemoveButtons();
        for (int number = 0; const auto& item : items) AddButton(card, item, item.m_Icon, number++, select);
    }

    /// Ticks that item's card and no other.
    void ShowCheck(int number);
    /// Asks whether to buy the item, or whether to go to the shop when the balance is short.
    void Offer(const ScriptableObjBase& item, Picture picture, int number, Price price, Callback<> buy);

private:
    void OnFrame() final;
};

struct ListPanelParts {
    /// The row above the list.
    Widget heading;
    /// The scrolling grid, for `m_ItemsPanel`.
    Widget cards;
};

/// A window that fills its parent.
ListPanelParts AddListPanel(Widget parent, int columns);
Widget AddListTab(Widget heading, Action action, std::string_view textId, std::string_view icon,
                  Style style = Style::Compete);

// The cards. Each has the children "img-icon", "text-title", "img-check", "img-lock", "img-priceback-coin" with
// "text-price-coin" and "img-priceback-gem" with "text-price-gem".

void BuildItemCard(Object& root);
/// For pictures wider than they are high.
void BuildWideItemCard(Object& root);
/// Also has "img-crest".
void BuildKitCard(Object& root);

}  // namespace pelmora
