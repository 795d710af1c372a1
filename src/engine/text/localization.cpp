/*
 * Loads each language's texts and optional font on first use and keeps them. Switch, the text
 * lookups and CurrentFont all go through Load, so any of them may read files and throw a
 * DataError.
 */
#include "engine/text/localization.h"

#include <fstream>

#include <pugixml.hpp>

#include "engine/core/data_file.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::string_view kSheet = "Main";

Localization::Table ReadTable(const std::string& path) {
    pugi::xml_document document;
    if (const auto result = document.load_file(path.c_str()); !result) {
        throw DataError(fmt::format("{}: {} at byte {}", path, result.description(), result.offset));
    }
    Localization::Table texts;
    for (const auto entry : document.child("entries").children("entry")) {
        const char* id = entry.attribute("name").value();
        if (!texts.emplace(id, entry.text().get()).second) {
            throw DataError(fmt::format("{}: the entry \"{}\" is there twice", path, id));
        }
    }
    // A file without the expected elements also ends here, since pugixml gives empty nodes for
    // missing ones.
    if (texts.empty()) throw DataError(path + ": there are no entries");
    return texts;
}

}  // namespace

void Localization::Switch(const LanguageCode& code) {
    // Loading comes first: if it throws, the current language stays and no listener is told of a
    // change.
    Load(code);
    m_Current = code;
    changedLanguage.Raise(m_Current);
}

const std::string& Localization::TextIn(const LanguageCode& code, std::string_view id) {
    Table& texts = Load(code).texts;
    if (const auto found = texts.find(id); found != texts.end()) return found->second;
    LogError("The {} table has no text \"{}\"", code, id);
    return texts[std::string(id)] = "MISSING LANG:" + std::string(id);
}

Localization::Language& Localization::Load(const LanguageCode& code) {
    if (const auto found = m_Languages.find(code); found != m_Languages.end()) return found->second;
    Language language{ReadTable(AssetPath(fmt::format("Languages/{}_{}.xml", code, kSheet)))};
    // Only the first word of the file is read. A missing or empty file leaves the font null.
    if (std::string name; std::ifstream(AssetPath("Languages/Assets/" + code + "/font")) >> name) {
        language.font = &Font::Named(name);
    }
    // Stored only once both table and font are read, so a failed load leaves no half-filled
    // language behind.
    return m_Languages[code] = std::move(language);
}

}  // namespace engine
