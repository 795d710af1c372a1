#pragma once

#include "data/prelude.h"
#include "engine/scene/component.h"

namespace pelmora {

/// Reports the game's one analytics event: that a match has started.
class AppMetricaLogingEvents final : public Component {
public:
    static inline Handle<AppMetricaLogingEvents> m_Current;

    /// `ai`: the computer stands in for an online opponent.
    void SendPlayedGame(bool online, bool ai) const;

private:
    void OnCreate() override { m_Current = this; }
};

}  // namespace pelmora
