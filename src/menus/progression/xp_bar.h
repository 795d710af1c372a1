#pragma once

#include "data/data_storage.h"
#include "ui/kit/widget.h"

namespace pelmora {

/// The menu's profile bar: picture, name, experience and level.
class XPBar final : public Component {
public:
    static inline Handle<XPBar> m_Current;

    DataStorage& m_DataStorage = Shared<DataStorage>();
    PlayerData& m_PlayerData = Shared<PlayerData>();
    Handle<Image> Bar, ProfileImage;
    Handle<Label> PlayerName, PlayerLevel;

    void UpdateInfo();
    void XPBarClick();

private:
    void OnCreate() override { m_Current = this; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void ShowProgress();
};

/// Adds the bar, 420 by 104 units with its picture at the start, and returns it to be placed.
Widget BuildXPBar(Widget parent);

/// A level's number on a star; returns the number's label, and Parent() is the star.
Widget LevelStar(Widget parent, float side);

}  // namespace pelmora
