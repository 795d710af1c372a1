/*
 * Keeps the profile bar current. The name is rewritten on the first frame and when the identity or
 * the language changes, while picture, experience and level are read again each frame.
 * XPBarAdd::Current must be set by then, because its m_MaxXP is the divisor.
 */
#include "menus/progression/xp_bar.h"

#include "backend/store/db_control.h"
#include "data/sound_gallery.h"
#include "engine/text/localization.h"
#include "menus/progression/xp_bar_add.h"
#include "ui/localization/people.h"
#include "ui/ui_system.h"

namespace pelmora {

void XPBar::OnFirstFrame() {
    UpdateInfo();
    DbControl::m_Current->OnIdentityChanged.Subscribe({*this, &XPBar::UpdateInfo});
    Shared<Localization>().changedLanguage.Subscribe({*this, [this](const LanguageCode&) { UpdateInfo(); }});
}

void XPBar::UpdateInfo() {
    ShowProgress();
    PlayerName->SetText(ShownName(m_PlayerData.m_PlayerName));
}

void XPBar::XPBarClick() {
    // Email and password must both be present, or the account screen opens instead.
    const bool hasAccount = !m_PlayerData.m_PlayerEmail.empty() && !m_PlayerData.m_PlayerPassword.empty();
    UISystem::ShowUI(hasAccount ? "PlayerInfoUI" : "PlayerAccountUI");
    SoundGallery::PlaySound("pop1");
}

// The bar stays open under the screens where experience is earned, so it follows that by itself.
void XPBar::OnFrame() {
    ProfileImage->picture = m_PlayerData.m_PlayerAvatarSprite;
    ShowProgress();
}

void XPBar::ShowProgress() {
    const float share = static_cast<float>(m_DataStorage.m_PlayerXP) / static_cast<float>(XPBarAdd::Current->m_MaxXP);
    // Experience can exceed the need after a large gain: 150 of 140 would be 1.07 and is shown as
    // a full bar.
    Bar->fillAmount = std::min(share, 1.f);
    PlayerLevel->SetNumber(m_PlayerData.m_PlayerLevel);
}

}  // namespace pelmora
