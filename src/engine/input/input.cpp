#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

std::optional<Key> KeyNamed(std::string_view name) {
    static constexpr std::array<std::string_view, static_cast<int>(Key::Count)> kNames{
        "up", "down",   "left",  "right", "x",         "z",      "c",    "v",  "y",
        "o",  "escape", "enter", "tab",   "backspace", "delete", "home", "end"};
    const auto* found = std::ranges::find_if(kNames, [&](std::string_view known) {
        return std::ranges::equal(name, known, {}, [](unsigned char c) { return std::tolower(c); });
    });
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Key>(found - kNames.begin());
}

void Input::BeginFrame() {
    for (auto& pointer : m_Pointers) pointer.began = false;
    m_Lifted.clear();
    m_Wheel = 0;
    m_Pressed = m_Typed = {};
    m_Text.clear();

    const auto apply = [this](const auto& change) { return Apply(change); };
    while (!m_Queue.empty() && std::visit(apply, m_Queue.front())) m_Queue.pop_front();
}

bool Input::Apply(const PointerChange& change) {
    if (std::ranges::count(m_Lifted, change.id, &Pointer::id) > 0) return false;
    const auto pointer = std::ranges::find(m_Pointers, change.id, &Pointer::id);
    if (pointer == m_Pointers.end()) {
        if (change.down) m_Pointers.push_back({change.id, change.position, true});
    } else if (pointer->began) {
        return false;
    } else if (change.down) {
        pointer->position = change.position;
    } else {
        m_Lifted.push_back({change.id, change.position});
        m_Pointers.erase(pointer);
    }
    if (change.id == kMousePointer) m_Mouse = change.position;
    return true;
}

bool Input::Apply(const MouseMove& move) {
    if (std::ranges::count(m_Pointers, kMousePointer, &Pointer::id) > 0) {
        return Apply(PointerChange{kMousePointer, move.position, true});
    }
    m_Mouse = move.position;
    return true;
}

bool Input::Apply(const WheelTurn& turn) {
    m_Wheel += turn.notches;
    return true;
}

bool Input::Apply(const KeyChange& change) {
    const int key = static_cast<int>(change.key);
    if (m_Typed[key] || !m_Text.empty()) return false;
    m_Typed[key] = change.down;
    m_Pressed[key] = change.down && !m_Held[key];
    m_Held[key] = change.down;
    return true;
}

bool Input::Apply(const std::string& text) {
    if (m_Typed.any()) return false;
    m_Text += text;
    return true;
}

}  // namespace engine
