#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/input_field.h"
#include "engine/canvas/scroll_view.h"
#include "ui/kit/theme.h"

namespace pelmora {

/// What a button does, and the name that tests and the driver know it by.
struct Action {
    std::string name;
    Callback<> call;
};

template <class Ui, class Handler, class... Args>
Action MakeAction(std::string name, Ui& ui, Handler handler, Args... args) {
    ((name += fmt::format(":{}", args)), ...);
    return {std::move(name), {ui, handler, args...}};
}

/// Binds a handler with its arguments and names the button for them: ON_TAP(ui, BtnPower, 1) is "BtnPower:1".
#define ON_TAP(ui, handler, ...) \
    MakeAction(#handler, ui, &std::remove_reference_t<decltype(ui)>::handler __VA_OPT__(, ) __VA_ARGS__)

/// An element while its template is being built. Nouns add a child and return it; the rest change the element and
/// return it again. Texts are ids in the language tables and pictures are baked names; "" leaves either for the
/// screen to fill in. A widget converts to a handle of any of its object's components, or of the object.
class Widget {
public:
    explicit Widget(Element& element) : m_Element(&element) {}
    /// For adding to a screen that is already open.
    explicit Widget(Object& object) : Widget(*Handle<Element>(object.Get<Element>())) {}

    // Groups.
    Widget Stack() const;
    Widget Row(float gap = 0) const { return Stack().AsRow(gap); }
    Widget Column(float gap = 0) const { return Stack().AsColumn(gap); }
    Widget Grid(float gap, int columns = 0) const { return Stack().AsGrid(gap, columns); }
    /// Fills its room and scrolls: a column, unless it is then made a grid or a row.
    Widget List(float gap) const;
    /// Takes up what a row or column has left over.
    Widget Spacer() const;
    Widget Panel(Surface surface) const;

    // Pictures.
    Widget Image(std::string_view picture) const;
    Widget Icon(std::string_view picture, float side) const { return Image(picture).Size(side, side); }
    Widget Icon(Picture picture, float side) const;
    Widget Solid(Color color) const;
    /// The colour at the top, fading to nothing at the bottom.
    Widget Shade(Color color) const;
    /// A framed square for an avatar; returns the picture inside, and Parent() is the whole.
    Widget Portrait(float side) const;
    /// Returns the bar's filling, whose fillAmount shows the progress; Parent() is the track.
    Widget Bar(Vec2 size, Color color = theme::kGreen) const;
    /// Light that turns slowly behind whatever is added next.
    Widget Rays(float side, Color color = theme::kGold.WithAlpha(0.3f)) const;
    Widget Spinner(float side = 96) const;

    // Texts.
    /// White outlined lettering, for titles, buttons and numbers.
    Widget Title(std::string_view textId, float size = 40) const;
    /// A title with its English beneath it while the language is Persian.
    Widget Heading(std::string_view textId, float size = 52, Color english = theme::kOnDark) const;
    /// The lettering without its outline, for lesser labels and for light surfaces.
    Widget Caption(std::string_view textId, float size = 28) const;
    /// Running text that wraps.
    Widget Sentence(std::string_view textId, float size = 30) const;
    /// For what players and servers write: plain letters, outlined.
    Widget Name(float size = 30) const;
    /// A red count on the top end corner; returns the label, and Parent() is the whole.
    Widget Badge() const;

    // Controls. A handler that plays no sound of its own gets a click.
    Widget Button(Action action, Style style, std::string_view textId, std::string_view icon = {}) const;
    /// An empty button, to be filled.
    Widget Plate(Action action, Style style) const;
    Widget RoundButton(Action action, Style style, std::string_view icon, float side = 96) const;
    /// A card or a bare area that can be tapped.
    Widget Card(Action action, Surface surface = Surface::Card) const;
    Widget TapArea(Action action) const;
    /// Named for the member that holds it.
    Widget Input(std::string name, std::string_view hintId, InputField::Kind kind = InputField::Kind::Text,
                 std::size_t maxLength = 64) const;

    // Layout.
    Widget Size(float width, float height) const;
    Widget Width(float width) const { return Size(width, m_Element->layout.size.y); }
    Widget Height(float height) const { return Size(m_Element->layout.size.x, height); }
    Widget Fill() const { return Size(kFill, kFill); }
    Widget MinSize(float width, float height) const;
    Widget At(Anchor anchor) const;
    /// A negative margin lets the element stick out.
    Widget Margin(float start, float top, float end, float bottom) const;
    Widget Margin(float all) const { return Margin(all, all, all, all); }
    Widget Padding(float start, float top, float end, float bottom) const;
    Widget Padding(float sides, float ends) const { return Padding(sides, ends, sides, ends); }
    Widget Padding(float all) const { return Padding(all, all); }
    Widget AsRow(float gap = 0) const { return AsFlow(Flow::Row, gap); }
    Widget AsColumn(float gap = 0) const { return AsFlow(Flow::Column, gap); }
    Widget AsGrid(float gap, int columns = 0) const;
    Widget Justified(Justify justify) const;
    Widget Overlay() const;
    Widget Unmirrored() const;

    // Looks.
    Widget Named(std::string name) const;
    Widget Shown(bool shown) const;
    Widget Tint(Color color) const;
    Widget Says(std::string_view text) const;
    Widget TextSize(float size) const;
    /// Aligns a label's lines with the start of the reading direction.
    Widget TextAtStart() const;
    Widget Shortcut(Key key) const;

    // Motion.
    Widget PopIn() const;
    /// Comes in from that far away: x towards the end of the reading direction, y upwards.
    Widget SlideIn(float x, float y) const;
    Widget Pulse() const;
    /// While it is shown in full what lies beneath holds still, and is drawn once; or, with false, not.
    Widget Covers(bool covers = true) const;
    Widget Float() const;

    Object& Owner() const { return m_Element->Owner(); }
    Widget Parent() const { return Widget(*Owner().Parent()); }

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return Owner().Add<T>(std::forward<Args>(args)...);
    }
    template <class T>
    T& As() const {
        return *Handle<T>(Owner().Get<T>());
    }
    template <class T>
    operator Handle<T>() const {
        if constexpr (std::is_same_v<T, Object>) {
            return Owner();
        } else {
            return As<T>();
        }
    }

private:
    template <class T>
    T& NewChild(std::string name = {}) const {
        return Owner().AddChild(std::move(name)).Add<T>();
    }

    Widget AsFlow(Flow flow, float gap) const;
    Widget Lettering(std::string_view textId, const TextStyle& style) const;

    Element* m_Element;
};

Picture PictureOf(Surface surface);
/// `shape` is "plate", "round" or "ribbon".
Picture PictureOf(std::string_view shape, Style style, std::string_view state = {});

}  // namespace pelmora
