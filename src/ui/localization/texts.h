#pragma once

#include <string>
#include <string_view>

#include "data/prelude.h"

namespace pelmora {

/// The current language's text of that id.
const std::string& Localize(std::string_view id);

/// The same with each {} in it filled in.
template <class... Args>
std::string Localize(std::string_view id, const Args&... args) {
    return fmt::vformat(Localize(id), fmt::make_format_args(args...));
}

bool IsPersian();

inline const std::string& InLanguage(const std::string& persian, const std::string& english) {
    return IsPersian() ? persian : english;
}

/// The title of a catalogue item, an achievement or a reward in the current language.
template <class Record>
const std::string& TitleOf(const Record& record) {
    return InLanguage(record.m_TitleFarsi, record.m_TitleEnglish);
}

}  // namespace pelmora
