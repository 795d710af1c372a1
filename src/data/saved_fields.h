#pragma once

#include <string>
#include <string_view>

#include "data/list_index.h"
#include "data/prelude.h"
#include "engine/storage/preferences.h"

// A saved record lists its keys once, in a function template that is given a FieldWriter to save and a FieldReader
// to load, so the two cannot drift apart.
namespace pelmora {

/// The key of one entry of a list, such as "KitUnlock_3".
inline std::string EntryKey(std::string_view prefix, int position) {
    return std::string(prefix) + std::to_string(position);
}

class FieldWriter {
public:
    void Field(std::string_view key, bool value) { m_Store.SetBool(key, value); }
    void Field(std::string_view key, int value, int /*fallback*/ = 0) { m_Store.SetInt(key, value); }
    void Field(std::string_view key, const std::string& value, std::string_view /*fallback*/ = {}) {
        m_Store.SetText(key, value);
    }

    template <class Test>
    void Checked(std::string_view key, int value, const Test& /*isValid*/, int /*fallback*/ = 0) {
        Field(key, value);
    }
    template <class List>
    void Index(std::string_view key, int value, const List& /*list*/, int /*fallback*/ = 0) {
        Field(key, value);
    }

private:
    Preferences& m_Store = Shared<Preferences>();
};

class FieldReader {
public:
    void Field(std::string_view key, bool& value) { value = m_Store.GetBool(key); }
    void Field(std::string_view key, int& value, int fallback = 0) { value = m_Store.GetInt(key, fallback); }
    void Field(std::string_view key, std::string& value, std::string_view fallback = {}) {
        value = m_Store.GetText(key, fallback);
    }

    /// A stored number that fails the test reads as the fallback.
    template <class Test>
    void Checked(std::string_view key, int& value, const Test& isValid, int fallback = 0) {
        Field(key, value, fallback);
        if (isValid(value)) return;
        Log("The saved {} is {}, which is out of range; it reads as {}", key, value, fallback);
        value = fallback;
    }
    /// A position in the list.
    template <class List>
    void Index(std::string_view key, int& value, const List& list, int fallback = 0) {
        const auto inList = [&](int number) { return InList(number, list); };
        Checked(key, value, inList, fallback);
    }

private:
    const Preferences& m_Store = Shared<Preferences>();
};

}  // namespace pelmora
