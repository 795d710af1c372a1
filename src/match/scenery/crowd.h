#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "data/prelude.h"
#include "engine/render/drawable.h"

namespace pelmora {

/// A stadium's spectators, placed by catalogue/stands.json. They move only in being drawn.
class Crowd final : public Drawable {
public:
    /// A bad entry is a DataError.
    explicit Crowd(std::string_view stadium);

    /// Everybody jumps for a few seconds.
    void Cheer();
    /// Everybody keeps the pose of this moment, as behind the menus, where the crowd is one still picture.
    void HoldStill();

    void Draw(const DrawContext& context) override;

private:
    struct Look {
        Picture calm, cheering;
    };

    struct Fan {
        const Look* look;
        Vec2 position, scale;
        Color shade;
        /// Sets this fan's movements apart from the neighbours', 0 to 1.
        float temper;
    };

    struct Wardrobes;

    void Seat(const DataNode& stand);

    std::vector<Fan> m_Fans;
    float m_CheerStart = -std::numeric_limits<float>::infinity();
    std::optional<float> m_StillAt;
};

}  // namespace pelmora
