#pragma once

#include "menus/shop/item_list.h"

namespace pelmora {

/// The squad screen's list of gloves, shoes and bands. The squad wears one of each kind.
class AccessorySelectPanel final : public ItemList {
public:
    Template m_ItemButtonPrefab = BuildItemCard;

    void UpdateButtonList();
    bool SelectItem(int number, int secondNumber = 0);
    bool PurchaseAccessory();

private:
    bool IsInUse(int number) const override;
    int& WornOfKind(AccessoryType kind) const;
    void PutOn(int number);
};

}  // namespace pelmora
