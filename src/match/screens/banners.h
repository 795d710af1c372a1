#pragma once

#include <vector>

#include "match/screens/match_sides.h"

namespace pelmora {

/// Presents the two sides before kick-off.
class MatchStartUI final : public Component {
public:
    PerSide<Image> m_PlayerImages, m_KitImages;
    PerSide<Label> m_PlayerNames;

private:
    void OnFirstFrame() override { OnFrame(); }
    // A drawn avatar may still be on its way when the banner opens.
    void OnFrame() override;
};

class GoalUI final : public Component {
public:
    Handle<Image> m_Scorrer;
    Handle<Label> m_MainGoalText;
    /// Marks a goal that counted double.
    Handle<Object> m_Multiply;
    /// The ids of the shouts to pick from.
    std::vector<std::string> m_GoalText;

private:
    void OnCreate() override;
    void OnFirstFrame() override { OnFrame(); }
    void OnFrame() override;
};

/// The current language's text of one of these ids, picked at random.
const std::string& AnyText(const std::vector<std::string>& ids);

void BuildMatchStartUI(Object& root);
void BuildGoalUI(Object& root);

}  // namespace pelmora
