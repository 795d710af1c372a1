/*
 * Lists the accessories, puts owned ones on the squad and offers the others for gems. The number
 * worn is kept in DataStorage, one field for each kind, and the squad is redrawn from there. A
 * purchase unlocks the accessory and rebuilds the list; putting it on takes another tap.
 */
#include "menus/squad/accessory_select_panel.h"

#include <array>

#include "data/sound_gallery.h"
#include "menus/backdrop/squad_customize.h"

namespace pelmora {

void AccessorySelectPanel::UpdateButtonList() {
    Log("btn");
    ShowList(m_ItemButtonPrefab, m_Contents.m_Accessories, {*this, &AccessorySelectPanel::SelectItem});
}

bool AccessorySelectPanel::SelectItem(int number, int /*secondNumber*/) {
    const auto& accessory = m_Contents.m_Accessories.at(number);
    if (accessory.Owned()) {
        PutOn(number);
        ShowCheck(number);
        SetActive(false);
    } else {
        Offer(accessory, accessory.m_Icon, number, InGems(accessory),
              {*this, &AccessorySelectPanel::PurchaseAccessory});
    }
    SoundGallery::PlaySound("button32");
    return true;
}

bool AccessorySelectPanel::PurchaseAccessory() {
    auto& accessory = m_Contents.m_Accessories.at(m_TempItemsNum);
    if (Purchase(accessory, InGems(accessory), kAccessoryXP)) UpdateButtonList();
    return true;
}

bool AccessorySelectPanel::IsInUse(int number) const {
    return WornOfKind(m_Contents.m_Accessories.at(number).m_Type) == number;
}

// The table is indexed by the numeric value of AccessoryType, so its order must follow the enum:
// value 1 gives m_ShoesNum. The result is a writable reference, which PutOn uses to replace what
// was worn.
int& AccessorySelectPanel::WornOfKind(AccessoryType kind) const {
    static constexpr std::array kWorn{&DataStorage::m_GKGlovesNum, &DataStorage::m_ShoesNum, &DataStorage::m_ArmNum,
                                      &DataStorage::m_WristNum};
    return m_DataStorage.*kWorn.at(static_cast<int>(kind));
}

void AccessorySelectPanel::PutOn(int number) {
    WornOfKind(m_Contents.m_Accessories.at(number).m_Type) = number;
    SquadCustomize::Own().ShowSavedSquad();
}

}  // namespace pelmora
