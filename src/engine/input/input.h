#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Keys by their place on the keyboard, so the controls work in a Persian layout too.
enum class Key { Up, Down, Left, Right, X, Z, C, V, Y, O, Escape, Enter, Tab, Backspace, Delete, Home, End, Count };

/// "up", "x", "escape", ... in either case.
std::optional<Key> KeyNamed(std::string_view name);

inline constexpr int kMousePointer = -1;

/// A finger, or the mouse while its main button is down. Positions are screen pixels from the bottom left.
struct Pointer {
    int id = kMousePointer;
    Vec2 position{0};
    bool began = false;
};

/// What the player is doing in this frame. Reached as Shared<Input>().
class Input {
public:
    /// In the order they came down.
    std::span<const Pointer> Pointers() const { return m_Pointers; }
    /// Those that were lifted since the last frame.
    std::span<const Pointer> Lifted() const { return m_Lifted; }

    /// Far off the screen until the mouse has moved.
    Vec2 MousePosition() const { return m_Mouse; }
    /// Notches turned away from the player.
    float Wheel() const { return m_Wheel; }

    bool IsHeld(Key key) const { return m_Held[static_cast<int>(key)]; }
    bool WasPressed(Key key) const { return m_Pressed[static_cast<int>(key)]; }
    /// Pressed, or repeated by being held, as when editing text.
    bool WasTyped(Key key) const { return m_Typed[static_cast<int>(key)]; }
    const std::string& TypedText() const { return m_Text; }

    struct PointerChange {
        int id;
        Vec2 position;
        bool down;
    };
    struct MouseMove {
        Vec2 position;
    };
    struct WheelTurn {
        float notches;
    };
    struct KeyChange {
        Key key;
        bool down;
    };
    using Change = std::variant<PointerChange, MouseMove, WheelTurn, KeyChange, std::string>;

    /// Queues what the window or the driver reports for the next frame.
    void Report(Change change) { m_Queue.push_back(std::move(change)); }
    /// Applies the queue. A press and its release never share a frame, so the shortest tap is still seen.
    void BeginFrame();

private:
    using Keys = std::bitset<static_cast<int>(Key::Count)>;

    // Each answers false when the change has to wait for the next frame.
    bool Apply(const PointerChange& change);
    bool Apply(const MouseMove& move);
    bool Apply(const WheelTurn& turn);
    bool Apply(const KeyChange& change);
    bool Apply(const std::string& text);

    std::deque<Change> m_Queue;
    std::vector<Pointer> m_Pointers, m_Lifted;
    Vec2 m_Mouse{-1e6f};
    float m_Wheel = 0;
    Keys m_Held, m_Pressed, m_Typed;
    std::string m_Text;
};

}  // namespace engine
