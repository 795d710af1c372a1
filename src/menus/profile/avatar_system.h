#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "data/contents.h"
#include "data/player_data.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite_renderer.h"

namespace pelmora {

/// Dresses an off-screen rig of ten layers and captures it. On its first frame it gives the player his picture.
class AvatarSystem final : public Component {
public:
    static inline Handle<AvatarSystem> m_Main;
    /// How long after GenerateAvatar(parts) its picture is in m_GeneratedAvatar.
    static constexpr float kCaptureDelay = 0.1f;

    std::array<Handle<SpriteRenderer>, kAvatarLayers> m_PartsSprites;
    Handle<RenderTarget> renderTexture;
    Picture m_GeneratedAvatar;

    /// Puts a part on the rig and makes it the player's choice for that layer.
    void SetSprite(int layer, int part);
    /// Anything but ten parts of the catalogue dresses the rig with ten zeros.
    void Dress(std::span<const int> parts);

    /// The rig as it stands.
    Picture GenerateAvatar() const;
    std::vector<std::uint8_t> GenerateBytes() const;
    void GenerateAvatar(std::span<const int> parts);

    /// Anyone's picture, at once and leaving the rig as it was: a stock picture, or for kDrawnAvatar those parts.
    Picture PictureFor(int pictureNumber, std::span<const int> parts);
    /// Brings PlayerData::m_PlayerAvatarSprite into line with the player's picture number and parts.
    void UpdatePlayerPicture();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void Wear(int layer, int part);

    AvatarPartNumbers m_Worn{};
    Contents& m_Contents = Shared<Contents>();
    PlayerData& m_PlayerData = Shared<PlayerData>();
};

}  // namespace pelmora
