#pragma once

#include <string>
#include <string_view>

namespace pelmora {

// What a phone offers for watching a video, any other device gives as a gift, and says so.

/// The id itself, or where there are no videos its ".gift" wording, if it has one.
std::string OfferTextId(std::string_view id);
std::string_view OfferIcon();

}  // namespace pelmora
