#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "ui/kit/widget.h"

namespace pelmora {

// What the boards of players, of the daily cup and of clans have in common.

inline constexpr int kMedalPlaces = 3;

/// One row of a board. Fill it in the frame in which it is made; it shows its place on its first frame.
class RankRow : public Component {
public:
    int m_Num = 0;  ///< 1 is the best; 0 is not known
    Handle<Label> m_NumberText, m_NameText;
    Handle<Image> m_Medal;
    /// For anyone's row, and for the player's own.
    std::array<Handle<Image>, 2> m_BackImages;

    void SetOwn(bool own) const;

protected:
    /// For a row that has figures of its own to write.
    virtual void ShowFigures() {}

private:
    void OnFirstFrame() final;
};

/// The first three, on their steps.
class Podium final : public Component {
public:
    struct Step {
        Handle<Object> winner;
        Handle<Image> picture;
        Handle<Label> name;
    };
    std::array<Step, kMedalPlaces> m_Steps;

    /// `place` counts from 0; any beyond the third is ignored.
    void Show(int place, std::string_view name, Picture picture) const;
};

struct BoardParts {
    /// The rows' parent. Ten rows and the player's own fit without scrolling.
    Widget rows;
    /// Hidden until the screen finds that it has nothing to list.
    Widget empty;
};

/// As wide as its room. `figureIds` are the headings of the rows' figures, in their order.
BoardParts AddBoard(Widget parent, std::string_view nameId, std::initializer_list<std::string_view> figureIds,
                    std::string_view emptyId);
Podium& AddPodium(Widget parent);

/// Makes the row's object a card with its place, its name and, if asked for, a portrait. Returns the name's cell, a
/// row with room for more about it.
Widget BuildRankRow(RankRow& row, Handle<Image>* portrait = nullptr);
/// Returns the figure's label.
Widget AddRankFigure(RankRow& row, std::string_view icon);

/// The medal of a place, counted from 0.
std::string_view MedalOf(int place);

}  // namespace pelmora
