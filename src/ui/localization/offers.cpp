/*
 * Picks an offer's wording and icon by the device, with Android on one side and everything else on
 * the other.
 */
#include "ui/localization/offers.h"

#include "data/prelude.h"
#include "engine/device/device.h"
#include "engine/text/localization.h"

namespace pelmora {

std::string OfferTextId(std::string_view id) {
    auto& localization = Shared<Localization>();
    const std::string gift = fmt::format("{}.gift", id);
    // Off Android, "x" becomes "x.gift" if the current language's table has that key, and
    // otherwise stays "x".
    const bool reworded = localization.TableOf(localization.Current()).contains(gift);
    return reworded && !Shared<Device>().IsAndroid() ? gift : std::string(id);
}

std::string_view OfferIcon() {
    return Shared<Device>().IsAndroid() ? "icons/video" : "icons/gift";
}

}  // namespace pelmora
