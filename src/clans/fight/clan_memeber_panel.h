#pragma once

#include <array>

#include "data/game_types.h"
#include "data/prelude.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace pelmora {

/// One clan on the fight screen.
class ClanMemeberPanel final : public Component {
public:
    /// False shows the opponent.
    bool m_PlayerClan = true;
    Handle<Image> m_Banner;
    Handle<Label> m_ClanName, m_ScoreText;
    std::array<Handle<Label>, kClanSize> m_MemberNameTexts;
    std::array<Handle<Image>, kClanSize> m_MemberIcons;
    std::array<Handle<Object>, kClanSize> m_PlayedWithMember;
    Handle<Object> m_BtnInvite;

    void UpdateMembers();
};

}  // namespace pelmora
