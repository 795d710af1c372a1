#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fault.h"

namespace engine {

/// A call that belongs to a component and does nothing once that is destroyed:
/// `{*this, &Shop::Buy, price}` or `{*this, [this] { ... }}`. Any result is ignored.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::derived_from<Component> Owner, class Function, class... Bound>
    Callback(Owner& owner, Function function, Bound... bound) : m_Owner(&owner) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            m_Call = [&owner, function, bound...](Args... args) { (owner.*function)(bound..., args...); };
        } else {
            m_Call = [function, bound...](Args... args) { function(bound..., args...); };
        }
    }

    explicit operator bool() const { return m_Owner && !m_Owner->IsDestroyed(); }

    void operator()(Args... args) const {
        if (!*this) return;
        // A copy, because the call may replace this callback.
        Guarded(*m_Owner, [&, call = m_Call] { call(args...); });
    }

private:
    Handle<Component> m_Owner;
    std::function<void(Args...)> m_Call;
};

/// Calls its subscribers in the order they came. A subscription ends with its component.
template <class... Args>
class Event {
public:
    void Subscribe(Callback<Args...> callback) {
        // Sweeping only before the list grows keeps subscribing cheap, however many listen.
        if (m_Subscribers.size() == m_Subscribers.capacity()) {
            std::erase_if(m_Subscribers, [](const auto& subscriber) { return !subscriber; });
        }
        m_Subscribers.push_back(std::move(callback));
    }

    void Raise(Args... args) const {
        for (const auto& subscriber : std::vector(m_Subscribers)) subscriber(args...);
    }

private:
    std::vector<Callback<Args...>> m_Subscribers;
};

}  // namespace engine
