#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/callback.h"
#include "engine/text/font.h"

namespace engine {

/// An ISO 639-1 code in upper case, such as "FA".
using LanguageCode = std::string;

/// The string tables under assets/Languages and the language in use. Reached as Shared<Localization>().
class Localization {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Raised after every switch.
    Event<const LanguageCode&> changedLanguage;

    const LanguageCode& Current() const { return m_Current; }
    /// A language without a readable table is a DataError and changes nothing.
    void Switch(const LanguageCode& code);

    /// An unknown id is logged and gives "MISSING LANG:" and the id.
    const std::string& Text(std::string_view id) { return TextIn(m_Current, id); }
    const std::string& TextIn(const LanguageCode& code, std::string_view id);
    const Table& TableOf(const LanguageCode& code) { return Load(code).texts; }

    /// The current language's asset "font", or null.
    const Font* CurrentFont() { return Load(m_Current).font; }

private:
    struct Language {
        Table texts;
        const Font* font = nullptr;
    };

    Language& Load(const LanguageCode& code);

    LanguageCode m_Current = "FA";
    std::map<LanguageCode, Language> m_Languages;
};

}  // namespace engine
