#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "data/data_storage.h"
#include "data/rozede_player_data.h"
#include "engine/scene/component.h"

namespace pelmora {

/// Loads the saved records on its first frame. Add it to the start-up scene ahead of everything that reads them.
class DataStorageLoader final : public Component {
public:
    /// `furtherLoads` run afterwards, in order: they load what is saved outside this folder, such as the offline cup.
    explicit DataStorageLoader(std::vector<std::function<void()>> furtherLoads = {})
        : m_FurtherLoads(std::move(furtherLoads)) {}

private:
    void OnFirstFrame() override {
        m_DataStorage.LoadData();
        m_PlayerData.LoadData();
        m_RozedePlayerData.LoadData();
        for (const auto& load : m_FurtherLoads) load();
    }

    DataStorage& m_DataStorage = Shared<DataStorage>();
    PlayerData& m_PlayerData = Shared<PlayerData>();
    RozedePlayerData& m_RozedePlayerData = Shared<RozedePlayerData>();
    std::vector<std::function<void()>> m_FurtherLoads;
};

}  // namespace pelmora
