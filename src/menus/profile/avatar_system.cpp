/*
 * Dresses one sprite per layer on an off-screen rig and reads the render target back as a picture
 * or as bytes. The rig is shared by whoever needs an avatar drawn, and m_Worn remembers what it
 * wears so that it can be put back. SetSprite also records the part as the player's choice, while
 * Dress changes the rig alone.
 */
#include "menus/profile/avatar_system.h"

#include <algorithm>

#include "backend/store/db_control.h"
#include "data/image_manager.h"

namespace pelmora {
namespace {

/// The square that the parts are drawn in.
constexpr float kRigSide = 256;
constexpr int kPictureSide = 384;

}  // namespace

void AvatarSystem::OnCreate() {
    m_Main = this;
    Object& rig = Owner().AddChild("avatar rig");
    renderTexture = rig.Add<RenderTarget>(Rect::Around(Vec2(0), Vec2(kRigSide)), kPictureSide, kPictureSide);
    for (int layer = 0; layer < kAvatarLayers; ++layer) {
        m_PartsSprites[layer] = rig.AddChild("layer").Add<SpriteRenderer>(nullptr, layer);
    }
}

void AvatarSystem::OnFirstFrame() {
    // Comes first because PictureFor ends by putting m_Worn back on, and until the first Dress
    // that is ten zeros.
    Dress(m_PlayerData.m_PlayerAvatarParts);
    UpdatePlayerPicture();
    DbControl::m_Current->OnIdentityChanged.Subscribe({*this, &AvatarSystem::UpdatePlayerPicture});
}

void AvatarSystem::UpdatePlayerPicture() {
    m_PlayerData.m_PlayerAvatarSprite = PictureFor(m_PlayerData.m_PlayerImageNum, m_PlayerData.m_PlayerAvatarParts);
    // With a stock picture m_GeneratedAvatar keeps its former value.
    if (m_PlayerData.m_PlayerImageNum == kDrawnAvatar) m_GeneratedAvatar = m_PlayerData.m_PlayerAvatarSprite;
}

void AvatarSystem::SetSprite(int layer, int part) {
    // Looks the part up with at(), so a number beyond the layer's list fails before it is stored
    // as the choice.
    Wear(layer, part);
    m_PlayerData.m_PlayerAvatarParts[layer] = part;
}

void AvatarSystem::Wear(int layer, int part) {
    m_PartsSprites.at(layer)->picture = m_Contents.m_AvatarPartList[layer].m_Parts.at(part).m_PartSprite;
    m_Worn[layer] = part;
}

void AvatarSystem::Dress(std::span<const int> parts) {
    AvatarPartNumbers numbers{};
    if (parts.size() == numbers.size()) std::ranges::copy(parts, numbers.begin());
    if (!m_Contents.IsAvatar(numbers)) {
        Log("An avatar names a part that is not in the catalogue");
        numbers = {};
    }
    for (int layer = 0; layer < kAvatarLayers; ++layer) Wear(layer, numbers[layer]);
}

Picture AvatarSystem::GenerateAvatar() const {
    return ImageManager::GetSpriteFromRenderTexture(*renderTexture);
}

std::vector<std::uint8_t> AvatarSystem::GenerateBytes() const {
    return ImageManager::GetBytesFromTexture(*renderTexture);
}

void AvatarSystem::GenerateAvatar(std::span<const int> parts) {
    Dress(parts);
    // Captures what the rig wears when the delay is over, so another Dress in the meantime ends up
    // in the picture.
    After(kCaptureDelay, [this] { m_GeneratedAvatar = GenerateAvatar(); });
}

Picture AvatarSystem::PictureFor(int pictureNumber, std::span<const int> parts) {
    const auto& stock = m_Contents.m_PlayerAvatars;
    if (pictureNumber != kDrawnAvatar) return stock[InListOr(pictureNumber, stock)];

    // A copy, since Dress overwrites m_Worn layer by layer.
    const AvatarPartNumbers worn = m_Worn;
    Dress(parts);
    Picture picture = GenerateAvatar();
    Dress(worn);
    return picture;
}

}  // namespace pelmora
