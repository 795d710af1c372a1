/*
 * Draws the bracket around a trophy in the middle, with half of the draw on either side. CentreOf
 * turns a slot number into a position, and both the cards and the lines between them are placed
 * from it, so they move together. The parts are stored by slot number in the CupGraphUI, which
 * later fills the cards and recolours the lines.
 */
#include "competitions/screens/cup_graph_ui.h"
#include "engine/render/particle_emitter.h"

namespace pelmora {
namespace {

constexpr Vec2 kSlotSize{176, 130}, kWinnerSize{196, 150}, kMiddle{772, 285};
constexpr float kRowPitch = 146, kLineWidth = 8;
/// From the middle to the slots of each round; the two halves of the draw face each other.
constexpr std::array<float, KnockoutCup::kRounds> kRoundDistances{684, 456, 236};
constexpr float kWinnerDrop = 200;
constexpr Color kLine = Color::Hex(0x5266b8);

// Strips off whole rounds until the slot counts within its own. Slot 9 becomes entry 1 of the four
// in round 1: it is in the left half, in the lower of two rows, at x = 772 - 456 = 316 and y = 285
// + 0.5 * 146 * 2 = 431. The pitch doubles with each round, which puts a slot halfway between the
// two that feed it, here 2 and 3 at y = 358 and 504.
Vec2 CentreOf(int slot) {
    // Has to leave early: the loop would bring entries down to 1, rows to 0, and the remainder
    // below would divide by zero.
    if (slot == CupGraphUI::kWinnerSlot) return kMiddle + Vec2(0, kWinnerDrop);
    int level = 0, entries = KnockoutCup::kTeamCount;
    for (; slot >= entries; entries /= 2, ++level) slot -= entries;
    const int rows = entries / 2;
    const float row = slot % rows - (rows - 1) / 2.f;
    return kMiddle +
           Vec2(slot < rows ? -kRoundDistances[level] : kRoundDistances[level], row * kRowPitch * (1 << level));
}

Widget Place(Widget widget, Vec2 centre, Vec2 size) {
    // Margins count from the chart's top left corner, hence the step from centre to corner.
    const Vec2 corner = centre - size / 2.f;
    return widget.Overlay().At(Anchor::TopStart).Size(size.x, size.y).Margin(corner.x, corner.y, 0, 0);
}

/// Level to the next slot's column, then up or down into that slot, so that no two ways share a stretch.
void AddWayOn(CupGraphUI& ui, Widget chart, int slot) {
    const Vec2 from = CentreOf(slot), to = CentreOf(CupGraphUI::SlotAfter(slot));
    const bool toWinner = CupGraphUI::SlotAfter(slot) == CupGraphUI::kWinnerSlot;
    // The finalists go down first and then inwards. Level lines from them would run through the
    // trophy and share one way down.
    const Vec2 bend = toWinner ? Vec2(from.x, to.y) : Vec2(to.x, from.y);
    for (const Vec2 end : {from, to}) {
        // One side of the difference is zero, so the added width gives the line its thickness. It
        // also carries both stretches 4 past the bend, which fills the corner.
        const Vec2 size = glm::abs(end - bend) + kLineWidth;
        ui.m_Slots[slot].wayOn.push_back(Place(chart.Solid(kLine), (end + bend) / 2.f, size));
    }
}

void AddSlot(CupGraphUI& ui, Widget chart, int slot) {
    const Vec2 centre = CentreOf(slot), size = slot == CupGraphUI::kWinnerSlot ? kWinnerSize : kSlotSize;
    // A vacant slot is see-through, and must not show the lines that end under it.
    Place(chart.Panel(Surface::Card), centre, size - 4.f);
    const Widget card = Place(chart.Panel(Surface::Well), centre, size).AsColumn().Padding(12, 6, 12, 14);
    CupGraphUI::Slot& parts = ui.m_Slots[slot];
    parts.card = card;
    parts.vacancy = card.Caption("cup.vacant", 60).Tint(kLine);
    // Hidden until FillSlot has a crest for it; the vacancy caption holds the place meanwhile.
    ui.ChartTeamFlags[slot] = card.Icon("", size.y - 54).Shown(false);
    parts.name = card.Title("", 24);
}

void AddTrophy(CupGraphUI& ui, Widget chart) {
    const Widget stand = Place(chart.Stack(), kMiddle - Vec2(0, 50), Vec2(290, 350));
    stand.Rays(620);
    // Made before the trophy's picture so that the extra rays lie behind it. ShowStandings turns
    // it on for a won cup.
    const Widget celebration = stand.Stack();
    celebration.Rays(1000);
    AddParticles(celebration.Owner(), "glitter");
    ui.m_Celebration = celebration;
    stand.Image("competitions/trophy").Fill().Float();
}

}  // namespace

void BuildCupGraph(CupGraphUI& ui) {
    const Widget chart = BuildCompetitionPage(ui).PopIn();
    AddTrophy(ui, chart);
    // Lines come before cards, so that the cards cover their ends. The winner's slot is left out
    // because nothing follows it.
    for (int slot = 0; slot < CupGraphUI::kWinnerSlot; ++slot) AddWayOn(ui, chart, slot);
    for (int slot = 0; slot < CupGraphUI::kSlots; ++slot) AddSlot(ui, chart, slot);

    // Slot 0 is just a first parent. FillSlot moves the marker to the player's card, and the
    // negative margins let it hang over that card's corner.
    const Widget marker = Widget(*ui.m_Slots[0].card).Image("ui/badge").Overlay().At(Anchor::TopStart);
    marker.Margin(-10, -10, 0, 0).Height(44).MinSize(56, 0).Padding(12, 0).Pulse().Caption("cup.you", 26);
    ui.ChartPlayerTeam = marker;
}

}  // namespace pelmora
