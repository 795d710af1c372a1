/*
 * Answers text and language questions from the shared Localization, with "FA" as the code for
 * Persian.
 */
#include "ui/localization/texts.h"

#include "engine/text/localization.h"

namespace pelmora {

const std::string& Localize(std::string_view id) {
    return Shared<Localization>().Text(id);
}

bool IsPersian() {
    return Shared<Localization>().Current() == "FA";
}

}  // namespace pelmora
