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

    /// While one lives, Commit() only gathers: what was saved meanwhile goes to disk in one transaction, all of it or
    /// none, when the last one ends.
    class Together {
    public:
        explicit Together(Preferences& store) : m_Store(store) { ++m_Store.m_Held; }
        ~Together() {
            if (--m_Store.m_Held == 0) m_Store.Commit();
        }
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;

    private:
        Preferences& m_Store;
    };

private:
    class Store;
    std::unique_ptr<Store> m_Store;
    std::string m_SparePath;
    int m_Held = 0;
};

}  // namespace engine
