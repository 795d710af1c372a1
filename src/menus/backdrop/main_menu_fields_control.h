#pragma once

#include "data/data_storage.h"
#include "engine/scene/object.h"

namespace pelmora {

/// The stadium and the weather behind the menus, and the camera that drifts over them.
class MainMenuFieldsControl final : public Component {
public:
    static inline Handle<MainMenuFieldsControl> m_Main;
    /// How far the camera drifts from its rest each way, in its rig's units.
    static constexpr Vec2 kDriftReach{50, 20};

    Handle<Object> m_FieldObject, m_Weatherbject, m_Camera;

    void SetField(int num) { Replace(m_FieldObject, m_Contents.m_Stadiums.at(num).m_FieldPrefab); }
    void SetWeather(int num) { Replace(m_Weatherbject, m_Contents.m_Weathers.at(num).m_Prefab); }
    /// Goes back to the saved stadium and weather, and leaves alone whichever is shown already.
    void ShowSavedChoices();

private:
    void OnCreate() override { m_Main = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

    void Replace(Handle<Object>& shown, const TemplateName& name);

    DataStorage& m_DataStorage = Shared<DataStorage>();
    Contents& m_Contents = Shared<Contents>();
};

}  // namespace pelmora
