#pragma once

#include "data/prelude.h"
#include "engine/scene/scene.h"

namespace pelmora {

/// Leaves its parent and from then on stays level beneath it, however that rises, turns or is scaled.
class Shadow final : public Component {
public:
    Handle<Object> m_Owner;

private:
    void OnFirstFrame() override {
        m_Owner = Owner().Parent();
        Owner().SetParent(SceneRoot());
    }

    void OnLateFrame() override {
        if (!m_Owner) return;
        const Vec3 above = m_Owner->WorldPosition();
        Owner().position = {above.x, 0, above.z};
    }
};

}  // namespace pelmora
