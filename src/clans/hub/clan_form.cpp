/*
 * Holds the level chooser and the checks that clan forms share. ClaimName looks the name up first,
 * then treats a duplicate key from the write as the same refusal; other database errors go on to
 * the caller.
 */
#include "clans/hub/clan_form.h"

#include <algorithm>

#include "clans/store/db_control_rozede.h"
#include "data/store_links.h"
#include "engine/core/parse.h"
#include "engine/database/rows.h"

namespace pelmora {
namespace {

constexpr Message kNameIsTaken{69, 26};

}  // namespace

void ClanForm::ChooseLevel(int choice) {
    // Stops at the ends instead of wrapping: with seven choices, 7 becomes 6. LevelText must not
    // be empty.
    LevelCounter = std::clamp(choice, 0, static_cast<int>(LevelText.size()) - 1);
    // The words for no limit are not a number, so they give 0.
    LevelLimitNum = ParseInt(LevelText[LevelCounter]).value_or(0);
    m_GroupLevelLimitTxt->SetText(LevelText[LevelCounter]);
}

void ClanForm::BtnShareGame() {
    store::ShareGame();
}

bool ClanForm::Check() const {
    if (!RequireInternet()) return false;
    if (m_NameInput->Text().find_first_not_of(' ') != std::string::npos) return true;
    ShowNotice(kEmptyField);
    return false;
}

Task<bool> ClanForm::ClaimName(std::string name, std::function<Task<>()> write) {
    bool taken = co_await DbControlRozede::CheckRepeatedGroupName(name);
    try {
        if (!taken) co_await write();
    } catch (const DatabaseError& error) {
        if (!error.IsDuplicateKey()) throw;
        taken = true;
    }
    if (taken) ShowNotice(kNameIsTaken);
    co_return !taken;
}

}  // namespace pelmora
