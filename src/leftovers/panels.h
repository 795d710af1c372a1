#pragma once

#include <vector>

#include "engine/canvas/image.h"
#include "engine/scene/templates.h"
#include "leftovers/item_base.h"

namespace pelmora {

class LifeBar final : public Component {
public:
    Handle<Image> Bar;
    float Amount = 0;

private:
    void OnFrame() override;
};

class LifeBarsUI final : public Component {
public:
    static inline Handle<LifeBarsUI> m_Main;

    /// By type.
    std::vector<Template> LifeBarPrefab;
    Handle<Element> MainCanvas;

    LifeBar* AddLifeBar(int type);

private:
    void OnCreate() override { m_Main = this; }
};

class RewardMessageUI final : public Component {
public:
    void BtnOk();
};

class ServerMessagePanel final : public Component {
public:
    void BtnExit();
};

// The rest only keep their place in a template: a call to them is accepted and has no effect.

class ItemMoveUI final : public Component {
public:
    static inline Handle<ItemMoveUI> m_Main;

    void AddItem(Vec3 /*position*/) {}

private:
    void OnCreate() override { m_Main = this; }
};

class LoadingUI final : public Component {};

class UnitsPanel final : public Component {};

/// Sits on a level's button.
class Btn_Item final : public Component {
public:
    int LevelNum = 0;

    void BtnClicked() {}
    void StartLevel_Delayed() {}

private:
    void OnFirstFrame() override;
};

}  // namespace pelmora
