/*
 * Builds a screen's elements through chained calls on a handle that holds one element pointer. A
 * call that adds something creates a child object and returns a handle to it, so the calls chained
 * after it act on the child, while a call that sets layout or looks writes to the element and
 * returns the same handle. Spacer and SlideIn read their surroundings at the moment of the call,
 * so the flow and mirroring of the elements above must be set before them.
 */
#include "ui/kit/widget.h"

#include "engine/canvas/canvas_system.h"
#include "ui/animation/loops.h"
#include "ui/kit/turning_rays.h"

namespace pelmora {
namespace {

constexpr float kEntranceSpeed = 4;

}  // namespace

// The enumerators of Surface index the names, so both must keep the same order and a new surface
// needs its name at the same place. An index past the end makes at() throw.
Picture PictureOf(Surface surface) {
    static constexpr std::array kNames{"ui/window", "ui/well", "ui/card", "ui/card-chosen", "ui/paper", "ui/pill"};
    return FindPicture(kNames.at(static_cast<int>(surface)));
}

// "plate", Style::Go and "-down" give "ui/plate-go-down". The state brings its own hyphen, so an
// empty one adds nothing. The names follow the order of Style.
Picture PictureOf(std::string_view shape, Style style, std::string_view state) {
    static constexpr std::array kNames{"main", "go", "danger", "compete", "clan", "reward", "dark", "light"};
    return FindPicture(fmt::format("ui/{}-{}{}", shape, kNames.at(static_cast<int>(style)), state));
}

Widget Widget::Stack() const {
    return Widget(NewChild<Element>());
}

Widget Widget::List(float gap) const {
    auto& list = NewChild<ScrollView>();
    list.thumb = FindPicture("ui/thumb");
    return Widget(list).Fill().AsColumn(gap).Padding(14);
}

// Fills only along the parent's flow, which is read here once: if the parent is made a row after
// this call, the spacer still fills its height instead of its width.
Widget Widget::Spacer() const {
    return m_Element->layout.flow == Flow::Row ? Stack().Width(kFill) : Stack().Height(kFill);
}

Widget Widget::Panel(Surface surface) const {
    auto& panel = NewChild<engine::Image>();
    panel.picture = PictureOf(surface);
    panel.blocksPointer = surface == Surface::Window;
    return Widget(panel);
}

Widget Widget::Image(std::string_view picture) const {
    auto& image = NewChild<engine::Image>();
    if (!picture.empty()) image.picture = FindPicture(picture);
    image.flipsWhenMirrored = picture == "icons/back" || picture == "icons/next";
    return Widget(image);
}

// Going through the empty name leaves flipsWhenMirrored false, so a picture handed over this way
// is not marked for flipping, even if it is a back arrow.
Widget Widget::Icon(Picture picture, float side) const {
    const Widget icon = Icon("", side);
    icon.As<engine::Image>().picture = std::move(picture);
    return icon;
}

Widget Widget::Solid(Color color) const {
    const Widget solid = Image("ui/white").Tint(color);
    solid.As<engine::Image>().fit = engine::Image::Fit::Stretch;
    return solid;
}

// Solid sets the tint and the stretching; only its picture is replaced here.
Widget Widget::Shade(Color color) const {
    const Widget shade = Solid(color);
    shade.As<engine::Image>().picture = FindPicture("ui/shade");
    return shade;
}

// The frame is added last, to lie over the picture's rim. For a side of 100 the backing and the
// picture are 86 across and the frame 100.
Widget Widget::Portrait(float side) const {
    constexpr float kInsideFrame = 0.86f;
    const Widget whole = Stack().Size(side, side);
    whole.Solid(theme::kPanel).Size(side * kInsideFrame, side * kInsideFrame);
    const Widget picture = whole.Icon("", side * kInsideFrame);
    whole.Icon("ui/frame", side);
    return picture;
}

// Size and Padding act on the track, and everything after the second Image on the filling. A bar
// of 200 by 30 leaves the filling 192 by 22.
Widget Widget::Bar(Vec2 size, Color color) const {
    return Image("ui/bar-track").Size(size.x, size.y).Padding(4).Image("ui/bar-fill").Fill().Tint(color);
}

Widget Widget::Rays(float side, Color color) const {
    const Widget rays = Widget(NewChild<TurningRays>()).Size(side, side).Overlay().Tint(color);
    rays.Add<Spin>(-14, Vec3(0, 0, 1));
    return rays;
}

Widget Widget::Spinner(float side) const {
    const Widget ball = Icon("icons/ball", side);
    ball.Add<Spin>(-300, Vec3(0, 0, 1));
    return ball;
}

Widget Widget::Size(float width, float height) const {
    m_Element->layout.size = {width, height};
    return *this;
}

Widget Widget::MinSize(float width, float height) const {
    m_Element->layout.minSize = {width, height};
    return *this;
}

Widget Widget::At(Anchor anchor) const {
    m_Element->layout.anchor = anchor;
    return *this;
}

Widget Widget::Margin(float start, float top, float end, float bottom) const {
    m_Element->layout.margin = {start, top, end, bottom};
    return *this;
}

Widget Widget::Padding(float start, float top, float end, float bottom) const {
    m_Element->layout.padding = {start, top, end, bottom};
    return *this;
}

Widget Widget::AsFlow(Flow flow, float gap) const {
    m_Element->layout.flow = flow;
    m_Element->layout.gap = gap;
    return *this;
}

Widget Widget::AsGrid(float gap, int columns) const {
    m_Element->layout.columns = columns;
    return AsFlow(Flow::Grid, gap);
}

Widget Widget::Justified(Justify justify) const {
    m_Element->layout.justify = justify;
    return *this;
}

Widget Widget::Overlay() const {
    m_Element->layout.overlay = true;
    return *this;
}

Widget Widget::Unmirrored() const {
    m_Element->layout.mirrors = false;
    return *this;
}

Widget Widget::Named(std::string name) const {
    Owner().name = std::move(name);
    return *this;
}

Widget Widget::Shown(bool shown) const {
    Owner().SetActive(shown);
    return *this;
}

Widget Widget::Tint(Color color) const {
    m_Element->color = color;
    return *this;
}

Widget Widget::PopIn() const {
    Add<UIAnimation_GrowIn>(kEntranceSpeed);
    return *this;
}

Widget Widget::SlideIn(float x, float y) const {
    bool mirrored = Shared<CanvasSystem>().rightToLeft;
    // A single unmirrored ancestor is enough to keep x as given. The walk ends at the first
    // ancestor without an Element, and the widget's own mirrors flag is not asked.
    for (const Object* above = Owner().Parent(); above && above->Get<Element>(); above = above->Parent()) {
        mirrored = mirrored && above->Get<Element>()->layout.mirrors;
    }
    // An x of 300 becomes -300 when mirrored; y stays as given.
    Add<UIAnimation_MoveIn>(Vec3(mirrored ? -x : x, y, 0), kEntranceSpeed);
    return *this;
}

Widget Widget::Pulse() const {
    Add<UIAnimationLoop>(UIAnimationLoopTypes::Scale, 2, 0.035f);
    return *this;
}

Widget Widget::Covers(bool covers) const {
    As<engine::Element>().covers = covers;
    return *this;
}

Widget Widget::Float() const {
    Add<SwingLinear>(2, 6);
    return *this;
}

}  // namespace pelmora
