/*
 * Makes the parts of a screen that take taps or typing. Each tappable control starts as a TapArea,
 * which wraps the handler with the click sound, and then gets its pictures, padding and content.
 * The text field is built separately, from two labels that share one box.
 */
#include "data/sound_gallery.h"
#include "ui/kit/widget.h"

namespace pelmora {
namespace {

/// How far a plate's face stands above its lip, and sinks when it is pressed.
constexpr float kSink = 7;

}  // namespace

Widget Widget::TapArea(Action action) const {
    auto& button = NewChild<engine::Button>(std::move(action.name));
    // Compares the count of played sounds before and after the handler: if it is unchanged, the
    // handler was silent and the click follows. Only sounds started during the call count, so a
    // handler that plays one later gets the click as well.
    button.onClick = {button, [call = std::move(action.call)] {
                          const int soundsBefore = SoundGallery::PlayCount();
                          call();
                          if (SoundGallery::PlayCount() == soundsBefore) SoundGallery::PlaySound("Click");
                      }};
    return Widget(button);
}

Widget Widget::Card(Action action, Surface surface) const {
    const Widget card = TapArea(std::move(action));
    card.As<engine::Button>().picture = PictureOf(surface);
    return card;
}

Widget Widget::Plate(Action action, Style style) const {
    // The bottom padding exceeds the top by 14, which puts centred content 7 above the plate's
    // middle, as much as kSink.
    const Widget plate = TapArea(std::move(action)).Padding(22, 6, 22, 20);
    auto& button = plate.As<engine::Button>();
    button.picture = PictureOf("plate", style);
    button.pressedPicture = PictureOf("plate", style, "-down");
    button.sink = kSink;
    return plate;
}

Widget Widget::Button(Action action, Style style, std::string_view textId, std::string_view icon) const {
    const Widget button = Plate(std::move(action), style).AsRow(12).Height(theme::kButtonHeight).MinSize(230, 0);
    if (!icon.empty()) button.Icon(icon, 56);
    button.Title(textId, 40);
    // Replaces the padding set by Plate, widening the sides from 22 to 28 and keeping the top and
    // bottom.
    return button.Padding(28, 6, 28, 20);
}

Widget Widget::RoundButton(Action action, Style style, std::string_view icon, float side) const {
    const Widget button = TapArea(std::move(action)).Size(side, side).Padding(0, 0, 0, side * 0.08f);
    button.As<engine::Button>().picture = PictureOf("round", style);
    button.Icon(icon, side * 0.56f);
    return button;
}

Widget Widget::Input(std::string name, std::string_view hintId, InputField::Kind kind, std::size_t maxLength) const {
    auto& field = NewChild<InputField>(std::move(name));
    field.kind = kind;
    field.maxLength = maxLength;
    field.picture = FindPicture("ui/field");
    field.focusedPicture = FindPicture("ui/field-focused");

    const Widget box = Widget(field).Size(kFill, engine::Button::kSmallestTarget).Padding(28, 8);
    field.placeholder = box.Sentence(hintId, 30).Fill().TextAtStart().Tint(theme::kInk.WithAlpha(0.45f));
    field.textLabel = box.Sentence("", 32).Fill().TextAtStart().Tint(theme::kInk);
    // Sentence turns wrapping on, so this has to come after both labels are made.
    field.placeholder->wraps = field.textLabel->wraps = false;
    return box;
}

Widget Widget::Shortcut(Key key) const {
    As<engine::Button>().shortcut = key;
    return *this;
}

}  // namespace pelmora
