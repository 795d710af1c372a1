/*
 * Gives the clan screens a common look: the banner for an id, the row for a member, and the row's
 * later updates. AddMemberRow lays the shirt over a free-place icon, so ShowMember has only to
 * hide the shirt to reveal a vacant place.
 */
#include "clans/clan_look.h"

#include "engine/core/parse.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

constexpr int kBanners = 8;

}  // namespace

Picture BannerOf(std::string_view clanId) {
    const int id = ParseInt(clanId).value_or(0);
    // The remainder picks pictures 0 to 7: id 19 gets banner-3. An id that is not a positive
    // number gets the plain banner.
    return FindPicture(id > 0 ? fmt::format("clans/banner-{}", id % kBanners) : "clans/banner");
}

MemberRow AddMemberRow(Widget list, int slot, std::string_view shirt) {
    const Widget row = list.Panel(Surface::Card).Fill().AsRow(14).Justified(Justify::Start).Padding(16, 2, 20, 6);
    const Widget place = row.Icon("clans/shirt-free", 76);
    const Widget worn = place.Icon(shirt, 76).Padding(0, 12, 0, 0);
    worn.Title("", 32).Says(std::to_string(slot + 1));
    if (slot == 0) worn.Icon("icons/crown", 42).Overlay().At(Anchor::TopStart).Margin(-12, -14, 0, 0);
    return {row, worn, row.Stack().Fill().Name(32).At(Anchor::Start)};
}

void ShowMember(Label& text, Image& shirt, std::string_view id, std::string_view name) {
    const bool isFree = id.empty();
    text.SetText(isFree ? Localize("clans.free-place") : name.empty() ? "..." : name);
    text.color = isFree ? theme::kMuted.WithAlpha(0.7f) : kWhite;
    shirt.SetActive(!isFree);
}

}  // namespace pelmora
