#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The key-value store of everything that is kept between runs. Reads and writes touch memory only; Commit() puts
/// what has changed on disk, all of it or none. Main thread only.
class Preferences {
public:
    /// Opens or creates the store in an existing folder. A spare copy is made at each opening and closing; an
    /// unreadable store is set aside, and the copy takes its place. Throws when the folder cannot hold a store at all.
    explicit Preferences(const std::string& dataFolder);
    ~Preferences();

    /// A key that is absent, or holds a value of the other type, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;
    bool GetBool(std::string_view key) const { return GetInt(key) == 1; }

    void SetInt(std::string_view key, int value);
    void SetText(std::string_view key, std::string_view value);
    void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

    /// A failed write is logged, and its keys go with the next commit.
    void Commit();

private:
    class Store;
    std::unique_ptr<Store> m_Store;
    std::string m_SparePath;
};

}  // namespace engine
