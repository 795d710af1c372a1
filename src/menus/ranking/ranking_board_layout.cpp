/*
 * Builds the widgets of the ranking screens: a board with headings over a list, a podium of three
 * steps, and the rows that fill the list. Headings and rows share the same width and gap
 * constants, which is what keeps their columns in line. BuildRankRow has to run on a row before
 * AddRankFigure, because the figures go into the "cells" row that it names.
 */
#include "engine/render/particle_emitter.h"
#include "menus/ranking/ranking_board.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

constexpr float kBoardHeight = 740;
constexpr float kRowHeight = 58, kRowGap = 3, kCellGap = 12, kPlaceWidth = 84, kFigureWidth = 140, kInset = 12;

// `place` counts from 0, so the block says place + 1. The number shrinks with the place: 110 for
// the first, 92 for the second, 74 for the third. The winner's column starts hidden while its
// block is already on show.
Podium::Step AddStep(Widget steps, int place) {
    static constexpr std::array kBlocks{"ranking/step-gold", "ranking/step-silver", "ranking/step-bronze"};
    const Widget step = steps.Column(4).Width(176).At(Anchor::Bottom);
    const Widget winner = step.Column(2).Shown(false).PopIn();
    if (place == 0) winner.Icon("icons/crown", 104).Margin(0, 0, 0, -14).Float();
    const Widget picture = winner.Portrait(place == 0 ? 164 : 132);
    const Widget name = winner.Name(26).Size(166, 64);
    name.As<Label>().wraps = true;
    step.Image(kBlocks.at(place)).Padding(0, 20, 0, 0).Title("", 110 - 18.f * place).Says(std::to_string(place + 1));
    return {winner, picture, name};
}

}  // namespace

BoardParts AddBoard(Widget parent, std::string_view nameId, std::initializer_list<std::string_view> figureIds,
                    std::string_view emptyId) {
    const Widget board = parent.Panel(Surface::Window).Size(kFill, kBoardHeight).AsColumn().Padding(10, 12, 10, 20);
    // Twice the inset, 24, because a row's cells are inset twice as well: by 12 in the list and by
    // 12 in the row itself.
    const Widget headings = board.Row(kCellGap).Size(kFill, 36).Padding(2 * kInset, 0);
    headings.Caption("ranking.place", 24).Width(kPlaceWidth).Tint(theme::kMuted);
    headings.Caption(nameId, 24).Tint(theme::kMuted);
    headings.Spacer();
    for (const std::string_view id : figureIds) headings.Caption(id, 24).Width(kFigureWidth).Tint(theme::kMuted);

    const Widget area = board.Stack().Fill();
    const Widget rows = area.List(kRowGap).Padding(kInset, 0).Justified(Justify::Start);
    return {rows, EmptyState(area, "messages/nobody-found", emptyId).Shown(false)};
}

Podium& AddPodium(Widget parent) {
    const Widget stage = parent.Stack().Size(540, kFill);
    stage.Rays(860).Margin(0, 0, 0, 160);
    AddParticles(stage.Owner(), "glitter");
    const Widget steps = stage.Row(-4).Height(660).Unmirrored().SlideIn(0, -200);
    auto& podium = stage.Add<Podium>();
    // Steps are added from left to right, so second place comes first and the winner stands in the
    // middle; the unmirrored row keeps that order in right-to-left languages. m_Steps is still
    // indexed by place.
    for (const int place : {1, 0, 2}) podium.m_Steps[place] = AddStep(steps, place);
    return podium;
}

Widget BuildRankRow(RankRow& row, Handle<Image>* portrait) {
    const Widget whole = Widget(row.Owner().Add<Element>()).Size(kFill, kRowHeight);
    row.m_BackImages = {whole.Image("ranking/row").Fill(), whole.Image("ranking/row-own").Fill().Shown(false)};

    const Widget cells = whole.Row(kCellGap).Named("cells").Fill().Padding(kInset, 0);
    const Widget place = cells.Stack().Size(kPlaceWidth, kFill);
    row.m_Medal = place.Icon("", 56);
    row.m_NumberText = place.Title("", 34);
    // A null `portrait` builds the row without a picture.
    if (portrait) *portrait = cells.Portrait(56);
    const Widget name = cells.Row(kCellGap).Fill().Justified(Justify::Spread);
    row.m_NameText = name.Name(28);
    return name;
}

Widget AddRankFigure(RankRow& row, std::string_view icon) {
    const Widget figure = Widget(*row.Owner().FindObject("cells")).Row(8).Size(kFigureWidth, kFill);
    figure.Icon(icon, 38);
    return figure.Title("", 32).MinSize(56, 0);
}

}  // namespace pelmora
