#pragma once

#include "match/screens/match_sides.h"

namespace pelmora {

class HalfTimeUI final : public Component {
public:
    static inline Handle<HalfTimeUI> m_Current;

    PerSide<Label> m_Scores, m_PlayerNames;
    PerSide<Image> m_PlayerImages;
    Handle<Button> m_ResumeBtn;

    /// On a phone a video comes first, if there is one.
    void BtnResume();
    void ResumeGame();

private:
    void OnCreate() override { m_Current = this; }
    void OnFirstFrame() override;
};

void BuildHalfTimeUI(Object& root);

}  // namespace pelmora
