#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// One run of the game. Everything reached through Shared() lives until the scope ends and is then destroyed,
/// the newest first, so a test can restart the game within one process. Main thread only.
class SharedScope {
public:
    SharedScope();
    ~SharedScope();
    SharedScope(const SharedScope&) = delete;
    SharedScope& operator=(const SharedScope&) = delete;

    /// Runs `windUp` when the scope ends, while every shared instance is still there.
    static void BeforeEnd(void (*windUp)());
    static void AtEnd(void (*release)());
};

namespace detail {

template <class T>
inline T* g_Shared = nullptr;

[[noreturn]] void ThrowNotProvided(const char* type);

}  // namespace detail

/// Installs the run's instance of a service that needs arguments or has several implementations.
template <class T, class Implementation = T, class... Args>
Implementation& Provide(Args&&... args) {
    if (detail::g_Shared<T>) throw std::logic_error("a shared service was provided twice");
    auto instance = std::make_unique<Implementation>(std::forward<Args>(args)...);
    SharedScope::AtEnd([] {
        delete detail::g_Shared<T>;
        detail::g_Shared<T> = nullptr;
    });
    detail::g_Shared<T> = instance.get();
    return *instance.release();
}

/// The run's one instance of T: an engine service or a record of the game. Made on first use unless provided.
template <class T>
T& Shared() {
    if (detail::g_Shared<T>) [[likely]] {
        return *detail::g_Shared<T>;
    }
    if constexpr (std::is_default_constructible_v<T>) {
        return Provide<T>();
    } else {
        detail::ThrowNotProvided(typeid(T).name());
    }
}

}  // namespace engine
