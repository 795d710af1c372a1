/*
 * Supplies what ranking screens share: rows with a medal or a number, and a podium with shortened
 * names. A row reads m_Num once, on its first frame, and then lets the derived class write its
 * figures.
 */
#include "menus/ranking/ranking_board.h"

#include "data/list_index.h"
#include "engine/text/unicode.h"
#include "ui/localization/people.h"

namespace pelmora {
namespace {

/// A step has room for two short lines. A word too long for one is cut; the board beside it has the whole name.
std::string PodiumName(std::string_view name) {
    constexpr std::size_t kLineLetters = 13;
    // Decoding first makes the limit count characters and not bytes, so the cut cannot split one.
    const std::u32string letters = DecodeUtf8(name);
    std::size_t word = 0;
    for (std::size_t at = 0; at < letters.size(); ++at) {
        // Counts the letters since the last space. A first word of 14 letters passes the limit at
        // index 13, and eleven letters are kept before the ellipsis.
        word = letters[at] == U' ' ? 0 : word + 1;
        if (word > kLineLetters) return EncodeUtf8(letters.substr(0, at - 2)) + "…";
    }
    return std::string(name);
}

}  // namespace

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
    // Place 2 shows just its medal, place 4 shows "4" and an unknown place shows a dash.
    m_NumberText->SetText(m_Num > 0 ? std::to_string(m_Num) : "-");
    m_NumberText->SetActive(!hasMedal);
    ShowFigures();
}

void Podium::Show(int place, std::string_view name, Picture picture) const {
    if (!InList(place, m_Steps)) return;
    const Step& step = m_Steps[place];
    step.winner->SetActive(true);
    step.picture->picture = std::move(picture);
    step.name->SetText(ShownName(PodiumName(name)));
}

}  // namespace pelmora
