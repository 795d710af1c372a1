#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

/// The base of everything a Handle can refer to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked() = default;
    ~Tracked() = default;

private:
    template <class>
    friend class Handle;

    /// Made when the first handle is taken; most objects never need one.
    const std::shared_ptr<char>& Life() const {
        if (!m_Life) m_Life = std::make_shared<char>();
        return m_Life;
    }

    mutable std::shared_ptr<char> m_Life;
};

[[noreturn]] void ThrowEmptyHandle();

/// Refers to an object or component without owning it, and reads as empty once that is gone.
/// Following an empty handle throws, which ends the running hook but not the game.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_Target(target) {
        if (target) m_Life = static_cast<const Tracked*>(target)->Life();
    }
    Handle(T& target) : Handle(&target) {}
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return m_Life.expired() ? nullptr : m_Target; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (m_Life.expired()) ThrowEmptyHandle();
        return *m_Target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_Target = nullptr;
    std::weak_ptr<char> m_Life;
};

}  // namespace engine
