#include "menus/ranking/ranking_board.h"

#include "data/list_index.h"
#include "engine/text/unicode.h"

namespace pelmora {

std::string_view MedalOf(int place) {
    static constexpr std::array kMedals{"icons/medal-gold", "icons/medal-silver", "icons/medal-bronze"};
    return kMedals.at(place);
}

void RankRow::SetOwn(bool own) const {
    m_BackImages[0]->SetActive(!own);
    m_BackImages[1]->SetActive(own);
}

void RankRow::OnFirstFrame() {
    const bool hasMedal = m_Num >= 1 && m_Num <= kMedalPlaces;
    if (hasMedal) m_Medal->picture = FindPicture(MedalOf(m_Num - 1));
    m_NumberText->SetText(m_Num > 0 ? std::to_string(m_Num) : "-");
    m_NumberText->SetActive(!hasMedal);
    ShowFigures();
}

void Podium::Show(int place, std::string_view name, Picture picture) const {
    if (!InList(place, m_Steps)) return;
    const Step& step = m_Steps[place];
    step.winner->SetActive(true);
    step.picture->picture = std::move(picture);
    step.name->SetText(ShapeRightToLeft(name));
}

}  // namespace pelmora
